// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/ChartGeometry.h"
#include "components/chart/TRChart.h"
#include "components/chart/TRChartAccessible.h"
#include "tests/support/AccessibilityOn.h"
#include "tests/support/AccessibleEventSpy.h"
#include "tests/support/AccessibleReading.h"
#include "tests/support/ComponentTestMain.h"

#include <QLocale>
#include <QTest>

#include <limits>

namespace {

// Checks how a chart presents itself to assistive technology: as a read-only table with one row
// per drawn bar and two columns, the bar's middle on the x axis and its height. The tests fill a
// chart, ask Qt for its accessible interface and compare names, descriptions, cells, positions and
// change events with what the bars and axes call for. The factory, the default locale and
// accessibility itself are set once before the first test, and the later tests rely on them.
// Expected texts are in Czech, with a decimal comma unless a test sets another locale.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

struct Bar
{
    double x1, y1, x2, y2;
};

// Gives the chart fixed ranges, new titles and new bars; clearing first means that a second call
// replaces the bars instead of adding to them. The upper y limit of 19.5 has a fraction so that
// the decimal separator shows in the description. The redraw comes last, when titles, ranges and
// bars are in place.
void fill(TRChart& chart, const QString& xTitle, const QString& yTitle, const QList<Bar>& bars)
{
    chart.setXRange(-4, 8);
    chart.setYRange(-5, 19.5);
    chart.setXTitle(xTitle);
    chart.setYTitle(yTitle);
    chart.clearItems();
    for (const Bar& bar : bars)
        chart.addBar(bar.x1, bar.y1, bar.x2, bar.y2, 20, 30);
    chart.redraw();
}

// Qt keeps the interface it makes for an object and hands out the same one on later calls, so
// callers must not delete it.
QAccessibleInterface* accessibleChart(TRChart& chart)
{
    return QAccessible::queryAccessibleInterface(&chart);
}

} // namespace

class TestTRChartAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsATableOfBars_data();
    void readsAsATableOfBars();
    void numbersInTheDigitsTheScreenShows_data();
    void numbersInTheDigitsTheScreenShows();
    void childrenAreTheHeadersAndCellsOfTheTable();
    void followsTheChartAsItChanges();
    void announcesNewBarsAndAxes();
    void barsLieWhereTheyAreDrawn();
};

void TestTRChartAccessible::initTestCase()
{
    // Without the factory, Qt would not make a TRChartAccessible for the chart. Qt Test calls
    // initTestCase once, before the other tests.
    QAccessible::installFactory(TRChartAccessible::create);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    turnOnAccessibility();
}

void TestTRChartAccessible::readsAsATableOfBars_data()
{
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::addColumn<QList<Bar>>("bars");
    QTest::addColumn<AccessibleTable>("expected");

    // A bar's x is the middle of its two sides: 0.6 and 1.4 give 1, and in the next row 2 and 3
    // give 2,5. The expected values are name, description, column names, row names and cells, in
    // that order.
    QTest::newRow("bars on whole numbers")
        << "Index"
        << "Fitness" << QList<Bar>{{0.6, 0, 1.4, 10}, {1.6, 0, 2.4, 2.5}}
        << AccessibleTable{"Graf",
                           "Index, od -4 do 8; Fitness, od -5 do 19,5",
                           {"Index", "Fitness"},
                           {"sloupec 1", "sloupec 2"},
                           {{"1", "10"}, {"2", "2,5"}}};
    QTest::newRow("untitled axes and a bar below zero")
        << ""
        << "" << QList<Bar>{{2, 0, 3, -3}}
        << AccessibleTable{"Graf",
                           "osa x, od -4 do 8; osa y, od -5 do 19,5",
                           {"osa x", "osa y"},
                           {"sloupec 1"},
                           {{"2,5", "-3"}}};
    // The second and third bars have a corner that is not a number. They are left out and the rows
    // are numbered without a gap, so the fourth bar, with its middle at 4, is read as the second.
    QTest::newRow("a bar that is not drawn is not read")
        << "x"
        << "y"
        << QList<Bar>{{0.6, 0, 1.4, 1},
                      {1.6, 0, 2.4, notANumber},
                      {notANumber, 0, 3.4, 3},
                      {3.6, 0, 4.4, 4}}
        << AccessibleTable{"Graf",
                           "x, od -4 do 8; y, od -5 do 19,5",
                           {"x", "y"},
                           {"sloupec 1", "sloupec 2"},
                           {{"1", "1"}, {"4", "4"}}};
    QTest::newRow("no bars") << "x"
                             << "y" << QList<Bar>{}
                             << AccessibleTable{
                                    "Graf", "x, od -4 do 8; y, od -5 do 19,5", {"x", "y"}, {}, {}};
}

void TestTRChartAccessible::readsAsATableOfBars()
{
    QFETCH(QString, xTitle);
    QFETCH(QString, yTitle);
    QFETCH(QList<Bar>, bars);
    QFETCH(AccessibleTable, expected);

    TRChart chart;
    chart.setAccessibleName("Graf");
    fill(chart, xTitle, yTitle, bars);
    QAccessibleInterface* read = accessibleChart(chart);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::Table);
    QVERIFY(read->state().readOnly);
    QCOMPARE(readTable(read), expected);
    QCOMPARE(read->tableInterface()->columnCount(), 2);
    // A chart's own description, where it has one, stands instead of the axes.
    chart.setAccessibleDescription("Popis");
    QCOMPARE(read->text(QAccessible::Description), QString("Popis"));
}

void TestTRChartAccessible::numbersInTheDigitsTheScreenShows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("yRange");

    QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia) << "2,5"
                           << "od -5 do 19,5";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.5"
                             << "od -5 do 19.5";
    // U+066B is the Arabic decimal separator. An escape with a small u takes exactly four hex
    // digits, so the 5 after it is a character of its own.
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                   << QString("2\u066B5") << QString("od -5 do 19\u066B5");
    QTest::newRow("Persian, Iran") << QLocale(QLocale::Persian, QLocale::Iran)
                                   << QString("2\u066B5") << QString("od -5 do 19\u066B5");
}

// The screen shows the digits 0-9 in every locale; a screen reader reads what the screen shows,
// with the decimal separator of the user's own settings.
void TestTRChartAccessible::numbersInTheDigitsTheScreenShows()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, height);
    QFETCH(QString, yRange);

    const QLocale before;
    QLocale::setDefault(locale);
    TRChart chart;
    fill(chart, "x", "y", {{0.6, 0, 1.4, 2.5}});
    const AccessibleTable read = readTable(accessibleChart(chart));
    // The old locale is put back before the comparisons, because a failing QCOMPARE leaves the
    // function at once and the tests after it would run in the wrong locale.
    QLocale::setDefault(before);
    QCOMPARE(read.cells, QList<QStringList>({{"1", height}}));
    QCOMPARE(read.description, "x, od -4 do 8; y, " + yRange);
}

void TestTRChartAccessible::childrenAreTheHeadersAndCellsOfTheTable()
{
    TRChart chart;
    fill(chart, "Index", "Fitness", {{0.6, 0, 1.4, 10}, {1.6, 0, 2.4, 14}, {2.6, 0, 3.4, 7}});
    QAccessibleInterface* read = accessibleChart(chart);
    QAccessibleTableInterface* table = read->tableInterface();

    // Walking the children, as a reader does without the table interface, hears the same.
    QStringList heard;
    // The two column headers come first, then three children for each row: its header and its two
    // cells. Three bars make 2 + 3 * 3 = 11 children, and the second row's header is child 5.
    // indexOfChild has to be the exact reverse of child.
    for (int index = 0; index < read->childCount(); ++index) {
        QAccessibleInterface* child = read->child(index);
        QVERIFY(child && child->isValid());
        QCOMPARE(child->parent(), read);
        QCOMPARE(read->indexOfChild(child), index);
        heard.append(child->text(QAccessible::Name));
    }
    QCOMPARE(heard, QStringList({"Index", "Fitness", "sloupec 1", "1", "10", "sloupec 2", "2", "14",
                                 "sloupec 3", "3", "7"}));
    QCOMPARE(read->child(0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(read->child(0)->text(QAccessible::Description), QString("od -4 do 8"));
    QCOMPARE(read->child(1)->text(QAccessible::Description), QString("od -5 do 19,5"));
    QCOMPARE(read->child(2)->role(), QAccessible::RowHeader);
    // One past the end gives null here, and so does cellAt for a fourth row or a third column; the
    // row headers do not count as a column.
    QVERIFY(!read->child(read->childCount()));
    QVERIFY(!table->cellAt(3, 0));
    QVERIFY(!table->cellAt(0, 2));

    // Each cell knows its place and its headers, so a reader can say them along with it.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->table(), read);
            // This compares pointers, so the header reached from a cell has to be the very object
            // that child returns. value(0) gives null for an empty list, which fails the
            // comparison.
            QCOMPARE(place->columnHeaderCells().value(0), read->child(column));
            QCOMPARE(place->rowHeaderCells().value(0)->text(QAccessible::Name),
                     QString("sloupec %1").arg(row + 1));
        }
    }
}

void TestTRChartAccessible::followsTheChartAsItChanges()
{
    TRChart chart;
    fill(chart, "Index", "Fitness", {{0.6, 0, 1.4, 10}, {1.6, 0, 2.4, 14}});
    QAccessibleInterface* read = accessibleChart(chart);
    QCOMPARE(readTable(read).cells, (QList<QStringList>{{"1", "10"}, {"2", "14"}}));

    fill(chart, "Počet", "Výška", {{4, 0, 6, 1.25}});
    // The chart keeps its interface while its contents change, so a reader holding the pointer
    // sees the new bar, whose middle is (4 + 6) / 2 = 5.
    QCOMPARE(accessibleChart(chart), read);
    QCOMPARE(readTable(read).cells, (QList<QStringList>{{"5", "1,25"}}));
    QCOMPARE(readTable(read).columnNames, QStringList({"Počet", "Výška"}));
    QCOMPARE(read->childCount(), 2 + 3);

    // There is no redraw after this, so the description has to be made from the ranges as they are
    // when it is read.
    chart.setXRange(10, 20.5);
    QCOMPARE(read->child(0)->text(QAccessible::Description), QString("od 10 do 20,5"));
}

void TestTRChartAccessible::announcesNewBarsAndAxes()
{
    TRChart chart;
    chart.resize(400, 250);
    AccessibleEventSpy spy;
    fill(chart, "Index", "Fitness", {{0.6, 0, 1.4, 10}});
    // fill changes ranges, titles and bars through several calls, yet each kind of event may be
    // sent only once.
    QCOMPARE(spy.count(&chart, QAccessible::TableModelChanged), 1);
    QCOMPARE(spy.count(&chart, QAccessible::DescriptionChanged), 1);

    // A pan moves the axes' ranges, which the description reads out.
    spy.clear();
    const QPoint inside = ChartGeometry(chart.size(), -4, 8, -5, 19.5).plotArea().center();
    QTest::mousePress(&chart, Qt::LeftButton, {}, inside);
    QTest::mouseMove(&chart, inside + QPoint(30, 0));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, inside + QPoint(30, 0));
    QVERIFY(chart.xLow() < -4);
    // The whole drag, from press to release, is announced once, and the table is not announced as
    // changed, since the bars keep their values.
    QCOMPARE(spy.count(&chart, QAccessible::DescriptionChanged), 1);
    QCOMPARE(spy.count(&chart, QAccessible::TableModelChanged), 0);
}

void TestTRChartAccessible::barsLieWhereTheyAreDrawn()
{
    TRChart chart;
    chart.resize(400, 250);
    fill(chart, "Index", "Fitness", {{0.6, 0, 1.4, 10}, {1.6, 0, 2.4, 14}, {20, 0, 21, 5}});
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QAccessibleInterface* read = accessibleChart(chart);
    const ChartGeometry geometry(chart.size(), -4, 8, -5, 19.5);

    // Pointing at the middle of a bar finds that bar's row.
    for (int row = 0; row < 2; ++row) {
        // The bars' middles are at x = 1 and 2, and y = 5 is inside both, which are 10 and 14
        // high. childAt and rect work in screen coordinates, so the point is mapped from the chart
        // first. The search finds the row's header, while the height cell covers the same point.
        const double middle = row + 1;
        const QPoint drawn(geometry.toPixelX(middle), geometry.toPixelY(5));
        const QPoint onScreen = chart.mapToGlobal(drawn);
        QAccessibleInterface* found = read->childAt(onScreen.x(), onScreen.y());
        QVERIFY(found);
        QCOMPARE(found->text(QAccessible::Name), QString("sloupec %1").arg(row + 1));
        QVERIFY(read->tableInterface()->cellAt(row, 1)->rect().contains(onScreen));
    }
    // A bar outside the plot area is read but has no place on the screen.
    QVERIFY(read->tableInterface()->cellAt(2, 1)->rect().isEmpty());
    QCOMPARE(read->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), QString("5"));
}

BRINDEL_COMPONENT_TEST_MAIN(TestTRChartAccessible)
#include "tst_trchartaccessible.moc"
