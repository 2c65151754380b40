// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/TfrmRChart.h"
#include "components/chart/TRChart.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"
#include "containers/TMyRealVect.h"
#include "tests/support/ComponentTestMain.h"
#include "tests/support/ContainerMessages.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>

namespace {

// Drives the chart window from outside: vectors go in through DisplayChart, and the outcome is
// read back from the chart's ranges, titles and bars and from the table's single row. Helpers turn
// actual and expected bars into the same kind of text, so whole lists compare at once and a
// mismatch is readable. Every test builds its own TfrmRChart; tests of layout or mouse input first
// show it, or the window around it, and wait until it is exposed. Where leftovers matter, the step
// 2 chart is displayed first and then replaced.
const QString IndexTitle = QStringLiteral("Index jedince");
const QString FitnessTitle = QStringLiteral("Hodnoty fitness funkce");

const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Teal(0, 128, 128);
const QColor Red(255, 0, 0);

// The population that step 2 of the demonstration charts.
const QList<double> StepTwoIndices{1, 2, 3, 4, 5, 6, 7, 8};
const QList<double> StepTwoFitness{10, 14, 10, 5, 12, 4, 8, 7};
// Fills go by the bar's position, not its value. Five colours follow one another and the sixth bar
// is white again; red comes no earlier than the eleventh bar, so it does not occur here.
const QList<QColor> StepTwoFills{White, Blue, Lime, Yellow, Teal, White, Blue, Lime};

// A vector as the steps make it: one label "<k>.jedinec" per element.
TMyRealVect vectorOf(const QString& title, const QList<double>& values)
{
    // Labels and vector both start with length 0 and grow by appending. With an empty list neither
    // loop runs, and the result is the empty vector that emptyVectors needs.
    auto labels =
        std::make_shared<TMyStringVect>(0, QString(), QStringLiteral("RowNames"), QString());
    for (int k = 1; k <= values.size(); ++k)
        labels->AddListItem(QStringLiteral("%1.jedinec").arg(k));
    TMyRealVect vector(0, 0.0, title, labels);
    for (double value : values)
        vector.AddListItem(value);
    return vector;
}

// Seventeen significant digits tell any two doubles apart, so equal texts mean equal coordinates
// and not merely close ones.
QString describe(const TRChartBarItem& bar)
{
    return QStringLiteral("(%1, %2)-(%3, %4) depth %5 angle %6 outline %7 fill %8")
        .arg(bar.x1, 0, 'g', 17)
        .arg(bar.y1, 0, 'g', 17)
        .arg(bar.x2, 0, 'g', 17)
        .arg(bar.y2, 0, 'g', 17)
        .arg(bar.depth)
        .arg(bar.angle)
        .arg(bar.outline.name(), bar.fill.name());
}

QStringList barsOf(const TRChart& chart)
{
    QStringList bars;
    for (const TRChartBarItem& bar : chart.items())
        bars.append(describe(bar));
    return bars;
}

// Bar k centred on x = k, 0.8 wide, from 0 to its top, outlined in black.
QStringList expectedBars(const QList<double>& tops, const QList<QColor>& fills, int depth = 20,
                         int angle = 30)
{
    // fills needs at least as many entries as tops; extra ones are not read. Because describe
    // writes every digit, the chart has to arrive at the same doubles as k - 0.4 and k + 0.4 here,
    // down to the last bit.
    QStringList bars;
    for (int k = 1; k <= tops.size(); ++k)
        bars.append(
            describe({k - 0.4, 0.0, k + 0.4, tops[k - 1], depth, angle, Qt::black, fills[k - 1]}));
    return bars;
}

// The table's one row: its title, then "<column title>=<cell text>" per column.
QStringList tableRow(const TNTabEd& table)
{
    // Rows and columns count from 1, and cellText takes the column before the row.
    QStringList row{table.rowName(1)};
    for (int column = 1; column <= table.NrOfColumns(); ++column)
        row.append(table.colName(column) + '=' + table.cellText(column, 1));
    return row;
}

// Cells show three decimals, so a fitness of 10 reads 10.000.
QStringList stepTwoTableRow()
{
    return {FitnessTitle,       "1.jedinec=10.000", "2.jedinec=14.000",
            "3.jedinec=10.000", "4.jedinec=5.000",  "5.jedinec=12.000",
            "6.jedinec=4.000",  "7.jedinec=8.000",  "8.jedinec=7.000"};
}

// The expected lists use the same order: x low, x high, y low, y high.
QList<double> ranges(const TRChart& chart)
{
    return {chart.xLow(), chart.xHigh(), chart.yLow(), chart.yHigh()};
}

// Brings controls from different panels into one coordinate system. mapTo climbs through the
// parents, so control has to be a descendant of window.
QRect geometryIn(const QWidget& window, const QWidget* control)
{
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

// Gives the window known contents: ranges -4 to 13 and -1 to 19, eight bars and eight table
// columns. Tests that fill the window again use this as the earlier chart.
void displayStepTwo(TfrmRChart& window)
{
    window.DisplayChart(20, 30, 1.0, vectorOf(IndexTitle, StepTwoIndices),
                        vectorOf(FitnessTitle, StepTwoFitness));
}

// Geometry is dependable only once the window is on the screen. The wait gives up after a time
// limit and returns false, which callers turn into a failure with QVERIFY.
bool shownAndExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT

private slots:
    void controlsAtDesignSize();
    void stepTwoFillsChartAndTable();
    void displayChart_data();
    void displayChart();
    void secondDisplayChartLeavesNothingOfTheFirst();
    void emptyVectors_data();
    void emptyVectors();
    void dockInto_data();
    void dockInto();
    void arrowOverTheWindowSurface();
    void splitterMovesTheBorderBetweenChartAndTable();
};

// Looks at the window as constructed, with no chart displayed yet. The label panel's 36 pixels and
// Panel5's 397 make up the full height of 433.
void TestChartWindow::controlsAtDesignSize()
{
    TfrmRChart window;
    QVERIFY(shownAndExposed(window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Graf"));
    QCOMPARE(window.size(), QSize(1008, 433));
    QCOMPARE(window.font().family(), drawnFamily(QStringLiteral("Arial")));
    QCOMPARE(window.font().pixelSize(), 13);

    const TfrmRChart::Parts parts = window.parts();
    QCOMPARE(geometryIn(window, parts.pnlLabel), QRect(0, 0, 1008, 36));
    QCOMPARE(geometryIn(window, parts.Panel5), QRect(0, 36, 1008, 397));
    QCOMPARE(parts.Label1->geometry(), parts.pnlLabel->contentsRect());
    QCOMPARE(parts.Label1->text(), QStringLiteral("Graf"));
    QCOMPARE(parts.Label1->alignment(), Qt::AlignCenter);
    QVERIFY(parts.Label1->wordWrap());
    QCOMPARE(parts.Label1->font().family(), drawnFamily(QStringLiteral("Arial")));
    QCOMPARE(parts.Label1->font().pixelSize(), 15);
    QVERIFY(parts.Label1->font().bold());
    QCOMPARE(parts.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Table panel at the bottom of Panel5, the 1-pixel splitter handle right above it, and the
    // chart panel over the rest.
    const QRect inner = parts.Panel5->contentsRect().translated(parts.Panel5->pos());
    // All three bands are taken in window coordinates. That is why inner was shifted by Panel5's
    // position: contentsRect alone counts from the panel's own corner.
    const QRect table = geometryIn(window, parts.Panel3);
    // The handle takes a few more pixels for the mouse to grab than the one it shows.
    const QRect handle = parts.Splitter1->handle(1)->contentsRect().translated(
        parts.Splitter1->handle(1)->mapTo(&window, QPoint(0, 0)));
    const QRect chart = geometryIn(window, parts.Panel2);
    QCOMPARE(table.height(), 71);
    QCOMPARE(table.bottom(), inner.bottom());
    QCOMPARE(handle.height(), 1);
    // QRect::bottom() is the last row inside the rectangle, so the neighbour starts at bottom() +
    // 1. Together these checks allow neither a gap nor an overlap between chart, handle and table.
    QCOMPARE(handle.bottom() + 1, table.top());
    QCOMPARE(chart.top(), inner.top());
    QCOMPARE(chart.bottom() + 1, handle.top());
    for (const QRect& band : {table, handle, chart})
        QCOMPARE(band.width(), inner.width());
    QCOMPARE(parts.Splitter1->orientation(), Qt::Vertical);
    // QSplitter keeps handle 0 hidden; handle 1 is the one between the first and the second panel.
    QCOMPARE(parts.Splitter1->handle(1)->cursor().shape(), Qt::SizeVerCursor);

    QCOMPARE(parts.ExportChart->geometry(), parts.Panel2->contentsRect());
    QCOMPARE(parts.NTabEd1->geometry(), parts.Panel3->contentsRect());
    QCOMPARE(parts.NTabEd1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The model counts from 0, unlike the table's own methods. The edit triggers only stop the
    // view from opening an editor; the missing flag marks the cell itself as not editable.
    const QModelIndex cell = parts.NTabEd1->model()->index(0, 0);
    QVERIFY(!(parts.NTabEd1->model()->flags(cell) & Qt::ItemIsEditable));

    // Only the chart takes a change of height; the table keeps its own.
    window.resize(1008, 300);
    QTRY_COMPARE(parts.Panel3->height(), 71);
    QCOMPARE(parts.ExportChart->geometry(), parts.Panel2->contentsRect());
}

void TestChartWindow::stepTwoFillsChartAndTable()
{
    TfrmRChart window;
    QVERIFY(shownAndExposed(window));
    displayStepTwo(window);

    const TRChart& chart = *window.parts().ExportChart;
    const TNTabEd& table = *window.parts().NTabEd1;
    // Each range is the data widened by 5 on both sides: indices 1 to 8 give -4 and 13, fitness 4
    // to 14 gives -1 and 19.
    QCOMPARE(ranges(chart), QList<double>({-4, 13, -1, 19}));
    QCOMPARE(chart.xTitle(), IndexTitle);
    QCOMPARE(chart.yTitle(), FitnessTitle);
    QCOMPARE(barsOf(chart), expectedBars(StepTwoFitness, StepTwoFills));
    QCOMPARE(table.NrOfRows(), 1);
    QCOMPARE(tableRow(table), stepTwoTableRow());
    // DisplayChart puts the vectors' titles on the axes and in the table but leaves the caption
    // alone.
    QCOMPARE(window.parts().Label1->text(), QStringLiteral("Graf"));
}

// x ranges come from XVect and y ranges from YVect, smallest value less 5 to largest plus 5. Bars
// stand at 1, 2, 3 and so on by their place in YVect, whatever XVect holds, and their tops are the
// YVect values times the factor.
void TestChartWindow::displayChart_data()
{
    QTest::addColumn<QList<double>>("xValues");
    QTest::addColumn<QList<double>>("yValues");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QList<double>>("expectedRanges");
    QTest::addColumn<QList<double>>("tops");
    QTest::addColumn<QList<QColor>>("fills");
    QTest::addColumn<int>("expectedAngle");

    QTest::newRow("step 6: four individuals")
        << QList<double>{1, 2, 3, 4} << QList<double>{4, 5, 7, 8} << 1.0 << 20 << 30
        << QList<double>{-4, 9, -1, 13} << QList<double>{4, 5, 7, 8}
        << QList<QColor>{White, Blue, Lime, Yellow} << 30;
    // XVect still runs to 8, so x reaches 13 although only three bars stand there.
    QTest::newRow("XVect longer than YVect")
        << StepTwoIndices << QList<double>{3, 2, 1} << 1.0 << 20 << 30
        << QList<double>{-4, 13, -4, 8} << QList<double>{3, 2, 1}
        << QList<QColor>{White, Blue, Lime} << 30;
    // The smallest element counts, not the first: 2 - 5 = -3 and 9 + 5 = 14. The bars keep the
    // order of YVect.
    QTest::newRow("XVect unordered sets only the x range")
        << QList<double>{5, 2, 9} << QList<double>{1, 2, 3} << 1.0 << 20 << 30
        << QList<double>{-3, 14, -4, 8} << QList<double>{1, 2, 3}
        << QList<QColor>{White, Blue, Lime} << 30;
    // Equal values still get a span of 10, 7 - 5 = 2 to 7 + 5 = 12, so the axis never collapses to
    // a point.
    QTest::newRow("all values equal")
        << QList<double>{3, 3} << QList<double>{7, 7} << 1.0 << 20 << 30
        << QList<double>{-2, 8, 2, 12} << QList<double>{7, 7} << QList<QColor>{White, Blue} << 30;
    // 10 - 5 = 5, so the foot of each bar at 0 lies below the visible range.
    QTest::newRow("minimum above 5 lifts the range above 0")
        << QList<double>{1, 2} << QList<double>{10, 20} << 1.0 << 20 << 30
        << QList<double>{-4, 7, 5, 25} << QList<double>{10, 20} << QList<QColor>{White, Blue} << 30;
    // The range is taken from 10 and 14 before scaling, so tops of 20 and 28 both lie beyond its
    // upper end of 19.
    QTest::newRow("factor 2 doubles bars, not the range")
        << QList<double>{1, 2} << QList<double>{10, 14} << 2.0 << 20 << 30
        << QList<double>{-4, 7, 5, 19} << QList<double>{20, 28} << QList<QColor>{White, Blue} << 30;
    QTest::newRow("negative value reaches down")
        << QList<double>{1, 2} << QList<double>{-3, 4} << 1.0 << 20 << 30
        << QList<double>{-4, 7, -8, 9} << QList<double>{-3, 4} << QList<QColor>{White, Blue} << 30;
    // An angle of 200 comes out as 180, while depth 12 passes unchanged.
    QTest::newRow("depth and angle as given, angle clamped")
        << QList<double>{1} << QList<double>{6} << 1.0 << 12 << 200 << QList<double>{-4, 6, 1, 11}
        << QList<double>{6} << QList<QColor>{White} << 180;
    const QList<double> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The cycle has eleven entries, the five colours twice and then red, so bar 12 is the first to
    // repeat from the start.
    QTest::newRow("colours start over after eleven bars")
        << twelve << twelve << 1.0 << 20 << 30 << QList<double>{-4, 17, -4, 17} << twelve
        << QList<QColor>{White, Blue, Lime,   Yellow, Teal, White,
                         Blue,  Lime, Yellow, Teal,   Red,  White}
        << 30;
}

// The window is never shown here: ranges, bars and cells are stored values that can be read
// without layout or painting.
void TestChartWindow::displayChart()
{
    QFETCH(QList<double>, xValues);
    QFETCH(QList<double>, yValues);
    QFETCH(double, factor);
    QFETCH(int, depth);
    QFETCH(int, angle);
    QFETCH(QList<double>, expectedRanges);
    QFETCH(QList<double>, tops);
    QFETCH(QList<QColor>, fills);
    QFETCH(int, expectedAngle);

    TfrmRChart window;
    window.DisplayChart(depth, angle, factor, vectorOf(IndexTitle, xValues),
                        vectorOf(FitnessTitle, yValues));

    const TRChart& chart = *window.parts().ExportChart;
    const TNTabEd& table = *window.parts().NTabEd1;
    QCOMPARE(ranges(chart), expectedRanges);
    QCOMPARE(barsOf(chart), expectedBars(tops, fills, depth, expectedAngle));
    // The table shows the values themselves, whatever the factor.
    QCOMPARE(table.NrOfColumns(), yValues.size());
    // elem counts from 1 and the list from 0, hence k - 1. This compares the numbers themselves,
    // not the cell texts rounded to three decimals.
    for (int k = 1; k <= yValues.size(); ++k)
        QCOMPARE(table.elem(k, 1), yValues[k - 1]);
}

// The second chart differs from the first in titles, depth and angle and has two bars where there
// were eight, so anything left over would show up in one of the comparisons.
void TestChartWindow::secondDisplayChartLeavesNothingOfTheFirst()
{
    TfrmRChart window;
    QVERIFY(shownAndExposed(window));
    displayStepTwo(window);
    QLabel& caption = *window.parts().Label1;
    caption.setText(QStringLiteral("Graf fitness funkce"));

    // The user pans the first chart before the next step fills it again.
    TRChart& chart = *window.parts().ExportChart;
    const QPoint start(300, 150);
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, start);
    // No button causes a move, so the first button argument is empty; the second says that the
    // left button is held, which makes this a drag. sendEvent delivers it at once, before the
    // release that follows.
    QMouseEvent drag(QEvent::MouseMove, start + QPoint(60, 40), chart.mapToGlobal(start),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &drag);
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 40));
    // Guards the test itself: if the drag had moved nothing, the ranges compared below would not
    // show that DisplayChart discards a panned view.
    QVERIFY(ranges(chart) != QList<double>({-4, 13, -1, 19}));

    window.DisplayChart(10, 45, 1.0, vectorOf(QStringLiteral("Pořadí"), {1, 2}),
                        vectorOf(QStringLiteral("Fitness páření"), {4, 6}));

    QCOMPARE(ranges(chart), QList<double>({-4, 7, -1, 11}));
    QCOMPARE(chart.xTitle(), QStringLiteral("Pořadí"));
    QCOMPARE(chart.yTitle(), QStringLiteral("Fitness páření"));
    QCOMPARE(barsOf(chart), expectedBars({4, 6}, {White, Blue}, 10, 45));
    QCOMPARE(tableRow(*window.parts().NTabEd1),
             QStringList({"Fitness páření", "1.jedinec=4.000", "2.jedinec=6.000"}));
    // A caption set from outside survives the next chart.
    QCOMPARE(caption.text(), QStringLiteral("Graf fitness funkce"));
}

// For its range an empty vector counts as the single value 0, which gives -5 to 5. The other
// vector is still used in full, as the rows with one empty vector show.
void TestChartWindow::emptyVectors_data()
{
    QTest::addColumn<QList<double>>("xValues");
    QTest::addColumn<QList<double>>("yValues");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<double>>("expectedRanges");
    QTest::addColumn<QList<double>>("tops");
    QTest::addColumn<QStringList>("table");

    const QList<double> none;
    // The empty vector refuses every operation that needs its elements; the table keeps what
    // the earlier chart put there when YVect cannot show itself.
    QTest::newRow("empty XVect") << none << QList<double>{3, 9}
                                 << QStringList{realVectRefusal("GetListLength")}
                                 << QList<double>{-5, 5, -2, 14} << QList<double>{3, 9}
                                 << QStringList{"Nové hodnoty", "1.jedinec=3.000",
                                                "2.jedinec=9.000"};
    // YVect refuses three times, in this order: when asked for its length, when it should fill the
    // table, and when asked for its length again. No bars remain, but the table still shows step
    // 2.
    QTest::newRow("empty YVect") << QList<double>{1, 2} << none
                                 << QStringList{realVectRefusal("GetListLength"),
                                                realVectRefusal("TNTabEdView"),
                                                realVectRefusal("GetListLength")}
                                 << QList<double>{-4, 7, -5, 5} << none << stepTwoTableRow();
    // XVect's one refusal and YVect's three make four messages.
    QTest::newRow("both empty") << none << none
                                << QStringList{realVectRefusal("GetListLength"),
                                               realVectRefusal("GetListLength"),
                                               realVectRefusal("TNTabEdView"),
                                               realVectRefusal("GetListLength")}
                                << QList<double>{-5, 5, -5, 5} << none << stepTwoTableRow();
}

// The script lists only the messages of the second DisplayChart. Step 2's vectors have elements,
// so the first call must not raise a box.
void TestChartWindow::emptyVectors()
{
    QFETCH(QList<double>, xValues);
    QFETCH(QList<double>, yValues);
    QFETCH(QStringList, messages);
    QFETCH(QList<double>, expectedRanges);
    QFETCH(QList<double>, tops);
    QFETCH(QStringList, table);

    ScriptedDialogBoxes boxes;
    for (const QString& message : messages)
        boxes.expectMessage(message);
    // Routing has to stand before the first call that could raise a box. Declared after boxes,
    // this object is also destroyed first, while the script it was given still exists.
    ScopedDialogBoxes routed(boxes);

    TfrmRChart window;
    QVERIFY(shownAndExposed(window));
    displayStepTwo(window);
    window.DisplayChart(20, 30, 1.0, vectorOf(QStringLiteral("Nový index"), xValues),
                        vectorOf(QStringLiteral("Nové hodnoty"), yValues));

    QVERIFY_BOXES_AS_SCRIPTED(boxes);
    const TRChart& chart = *window.parts().ExportChart;
    QCOMPARE(ranges(chart), expectedRanges);
    QCOMPARE(chart.xTitle(), QStringLiteral("Nový index"));
    QCOMPARE(chart.yTitle(), QStringLiteral("Nové hodnoty"));
    // Two fills are enough, since each row draws two bars or none.
    QCOMPARE(barsOf(chart), expectedBars(tops, {White, Blue}));
    QCOMPARE(tableRow(*window.parts().NTabEd1), table);
}

// Both ways of creating the window must end in the same state: dockInto makes the host its parent,
// whatever the parent was before.
void TestChartWindow::dockInto_data()
{
    QTest::addColumn<bool>("ownedByHost");

    QTest::newRow("created owned by its host panel") << true;
    QTest::newRow("created on its own") << false;
}

void TestChartWindow::dockInto()
{
    QFETCH(bool, ownedByHost);

    // The three widgets are declared from the outside in. Locals are destroyed in reverse order,
    // so the chart window goes first and leaves its parent; the other way round, the host would
    // delete a child that lives on the stack.
    QWidget mainWindow;
    mainWindow.resize(423, 276);
    // A font of the main window's own, which the chart window's controls must not take.
    mainWindow.setFont(QFont(QStringLiteral("Tahoma"), 20));
    TPanel host(QStringLiteral("Chart1"), &mainWindow);
    host.setGeometry(10, 10, 403, 256);
    TfrmRChart window(ownedByHost ? &host : nullptr);
    QVERIFY(shownAndExposed(mainWindow));
    // Owned by the panel, it stays out of sight until a step docks it.
    QVERIFY(!window.isVisible());

    window.dockInto(&host);
    displayStepTwo(window);
    // However late they are made, the controls take the chart window's fonts.
    const TfrmRChart::Parts parts = window.parts();
    const QFont tableFont = parts.NTabEd1->font();
    QCOMPARE(tableFont.family(), drawnFamily(QStringLiteral("Arial")));
    QCOMPARE(tableFont.pixelSize(), 13);
    QCOMPARE(parts.Label1->font().pixelSize(), 15);
    QCOMPARE(window.parentWidget(), &host);
    // Having a parent is not enough to be docked: a widget with a parent can still be a window of
    // its own, as dialogs are. Hence the checks of isWindow and of the window type.
    QVERIFY(!window.isWindow());
    QCOMPARE(window.windowType(), Qt::Widget);
    QVERIFY(window.isVisible());
    // The layout may set the size only when a later event is handled, so the comparison is
    // repeated while events run.
    QTRY_COMPARE(window.geometry(), host.contentsRect());
    QCOMPARE(parts.Panel3->height(), 71);
    QCOMPARE(parts.ExportChart->geometry(), parts.Panel2->contentsRect());

    // Docking again into the same panel must change nothing; in particular the host's layout may
    // not gain a second item.
    window.dockInto(&host);
    QCOMPARE(host.layout()->count(), 1);
    QCOMPARE(window.parentWidget(), &host);
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), host.contentsRect());

    // It keeps filling the panel when the panel changes size.
    host.resize(500, 300);
    QTRY_COMPARE(window.geometry(), host.contentsRect());
}

// An untouched widget already reports the arrow, so the wait cursor set first is what gives the
// final comparison its meaning.
void TestChartWindow::arrowOverTheWindowSurface()
{
    TfrmRChart window;
    QVERIFY(shownAndExposed(window));

    // Whatever cursor the window had, a move over its own surface gives the arrow. Its panels
    // cover every pixel, so the move goes to the window directly.
    window.setCursor(Qt::WaitCursor);
    const QPoint surface(0, 0);
    // No button is pressed or held: this is a plain move, not a drag.
    QMouseEvent move(QEvent::MouseMove, surface, window.mapToGlobal(surface), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

// Drags the handle upwards and checks the direction and the sum of the heights, not the exact
// distance.
void TestChartWindow::splitterMovesTheBorderBetweenChartAndTable()
{
    TfrmRChart window;
    QVERIFY(shownAndExposed(window));
    const TfrmRChart::Parts parts = window.parts();
    const TPanel* table = parts.Panel3;
    const TRChart* chart = parts.ExportChart;
    const int tableHeight = table->height();
    const int chartHeight = chart->height();

    QSplitterHandle* handle = parts.Splitter1->handle(1);
    // Takes the middle of the visible line, which is only part of the handle's whole area. Mouse
    // positions below count from the handle's own corner.
    const QPoint grip = handle->contentsRect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(handle, grip - QPoint(0, 40));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip - QPoint(0, 40));

    // The border follows the mouse up: the table takes from the chart what it gains.
    QTRY_VERIFY(table->height() > tableHeight);
    // The handle and the panel frames keep their sizes, so the two heights together must stay what
    // they were before the drag.
    QCOMPARE(chart->height() + table->height(), chartHeight + tableHeight);
}

BRINDEL_COMPONENT_TEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
