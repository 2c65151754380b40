// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/fonts/PixelFont.h"
#include "components/table/TNTabEd.h"
#include "tests/support/AccessibilityOn.h"
#include "tests/support/AccessibleEventSpy.h"
#include "tests/support/ComponentTestMain.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <limits>

namespace {

// Puts back the default locale that a test row changed.
class DefaultLocaleGuard
{
public:
    // Must be made before QLocale::setDefault is called: the member below takes the default locale
    // as it stands at that moment.
    DefaultLocaleGuard() = default;
    // Runs on an early return too, so a QCOMPARE that fails and leaves the test function cannot
    // leak the Czech locale into the rows after it.
    ~DefaultLocaleGuard() { QLocale::setDefault(saved); }
    DefaultLocaleGuard(const DefaultLocaleGuard&) = delete;
    DefaultLocaleGuard& operator=(const DefaultLocaleGuard&) = delete;

private:
    // A default-constructed QLocale is a copy of the current default locale, so it needs no
    // initializer.
    QLocale saved;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The filter goes on the widget that really paints. For a table or a header that is its
    // viewport, which is why callers pass `viewport()`. Counting starts at zero with the
    // construction, so paints before it are left out.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Passes the event on unfiltered: the base class returns false, so the widget still paints and
    // counting does not alter what is measured.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A table of `columns` × `rows` whose cell (c, r) holds 10 c + r, with titles "S<c>", "Ř<r>".
void fill(TNTabEd& table, int columns, int rows)
{
    // Clear puts titles and decimals back to their defaults but keeps the size, so the size is set
    // next. It has to be set before any title or cell is written, since writes outside the grid
    // are ignored. With fewer than ten rows each value names its own place: cell (2, 1) holds 21.
    table.Clear();
    table.setNrOfColumns(columns);
    table.setNrOfRows(rows);
    for (int column = 1; column <= columns; ++column) {
        table.setColName(column, QStringLiteral("S%1").arg(column));
        for (int row = 1; row <= rows; ++row)
            table.setElem(column, row, 10 * column + row);
    }
    for (int row = 1; row <= rows; ++row)
        table.setRowName(row, QStringLiteral("Ř%1").arg(row));
}

// Turns a point of a header or viewport into the table's own coordinates, in which a picture
// grabbed from the table is read. `part` must lie inside the table, as mapTo asks for an ancestor.
QPoint inTable(const TNTabEd& table, const QWidget* part, QPoint point)
{
    return part->mapTo(&table, point);
}

} // namespace

// Every test builds its own table, so none relies on what another left behind. Mind the two ways
// of counting: the table's own calls take column before row, from 1, while the model takes row
// before column, from 0. Cell (3, 2) is thus model index (1, 2), before any attribute row or
// column shifts it.
class TestTNTabEd : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void clearGivesDefaultTitlesZerosAndThreeDecimals();
    void resizingKeepsContentsAndNamesNewParts();
    void sizeBelowOneMeansEmpty_data();
    void sizeBelowOneMeansEmpty();
    void tenThousandColumns();
    void titlesKeepFiftyCharacters_data();
    void titlesKeepFiftyCharacters();
    void writesOutsideTheGridAreIgnored_data();
    void writesOutsideTheGridAreIgnored();
    void modelShowsWhatTheTableShows_data();
    void modelShowsWhatTheTableShows();
    void defaultSizesAndHeaderColumnWidth();
    void rowTitleRunsUpToTheColumnBorder();
    void coloursOfTitlesAndCells();
    void userSelectsRangesButCannotEdit();
    void paintingWaitsForTheLastEndUpdate_data();
    void paintingWaitsForTheLastEndUpdate();
    void changesWhileSuspendedAreAnnouncedTogether();
    void repaintsOnActivationOnlyWhereTheLookChanges_data();
    void repaintsOnActivationOnlyWhereTheLookChanges();
    void readsInItsWindowsFont();
    void screenReaderHearsOfEveryChangedCellAndTitle();
};

// Magnitudes from 0.001 up to just under 100000 show in fixed notation, others with an exponent;
// the rows stand on both sides of each limit and for both signs.
void TestTNTabEd::displayText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("numWidth");
    QTest::addColumn<bool>("czechLocale");
    QTest::addColumn<QString>("shown");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("whole number") << 14.0 << 3 << 1 << false << "14.000";
    // Zero lies below the smallest fixed magnitude, yet it has to stay out of the exponent form.
    QTest::newRow("zero") << 0.0 << 3 << 1 << false << "0.000";
    QTest::newRow("negative") << -2.5 << 3 << 1 << false << "-2.500";
    QTest::newRow("rounded to the decimals") << 1.23456 << 3 << 1 << false << "1.235";
    QTest::newRow("largest fixed") << 99999.999 << 3 << 1 << false << "99999.999";
    // The column's decimals apply to the mantissa in exponent form. With three of them, -123456 is
    // -1.23456 times ten to the fifth, which rounds to -1.235E+05.
    QTest::newRow("above the fixed range") << 100000.0 << 3 << 1 << false << "1.000E+05";
    QTest::newRow("large negative") << -123456.0 << 3 << 1 << false << "-1.235E+05";
    QTest::newRow("smallest fixed") << 0.001 << 3 << 1 << false << "0.001";
    QTest::newRow("below the fixed range") << 0.0009 << 3 << 1 << false << "9.000E-04";
    QTest::newRow("tiny negative") << -0.0009 << 3 << 1 << false << "-9.000E-04";
    QTest::newRow("no decimals") << 14.0 << 0 << 1 << false << "14";
    QTest::newRow("no decimals rounds") << 12.6 << 0 << 1 << false << "13";
    QTest::newRow("two decimals") << 14.0 << 2 << 1 << false << "14.00";
    // NumWidth is a least width, filled with spaces on the left: "14.000" has 6 characters, so a
    // width of 8 puts two spaces before it. A width smaller than the text cuts nothing off.
    QTest::newRow("padded to NumWidth") << 14.0 << 3 << 8 << false << "  14.000";
    QTest::newRow("NumWidth below the text") << 14.0 << 3 << 2 << false << "14.000";
    // Padding comes after the notation is chosen: "9.0E-04" has 7 characters, and a width of 10
    // adds three spaces.
    QTest::newRow("exponent padded too") << 0.0009 << 1 << 10 << false << "   9.0E-04";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3 << 1 << false
                                  << "NAN";
    QTest::newRow("infinity") << infinity << 3 << 1 << false << "INF";
    QTest::newRow("minus infinity") << -infinity << 3 << 1 << false << "-INF";
    // The text does not follow the user's locale: Czech would write a decimal comma and could
    // group the thousands of 1234.5.
    QTest::newRow("Czech locale keeps the point") << 14.0 << 3 << 1 << true << "14.000";
    QTest::newRow("Czech locale, no digit groups") << 1234.5 << 3 << 1 << true << "1234.500";
    QTest::newRow("Czech locale, exponent") << 100000.0 << 3 << 1 << true << "1.000E+05";
}

void TestTNTabEd::displayText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, numWidth);
    QFETCH(bool, czechLocale);
    QFETCH(QString, shown);

    DefaultLocaleGuard localeGuard;
    if (czechLocale) {
        QLocale::setDefault(QLocale(QLocale::Czech));
        // Proves that the locale change took hold. Without this check the Czech rows could pass
        // under a locale that uses a point anyway.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
    // No size is set before cell (1, 1) is written, so this test also relies on a new table having
    // at least one column and one row.
    TNTabEd table;
    table.setColumnDecimals(1, decimals);
    table.setNumWidth(numWidth);
    table.setElem(1, 1, value);

    // The text is read both from the table and through its model, as views get it, so the two
    // paths cannot drift apart.
    QCOMPARE(table.cellText(1, 1), shown);
    QCOMPARE(table.model()->data(table.model()->index(0, 0)).toString(), shown);
}

void TestTNTabEd::clearGivesDefaultTitlesZerosAndThreeDecimals()
{
    TNTabEd table;
    fill(table, 3, 2);
    // Decimals other than three, in the first and last columns, so that the check below can tell a
    // reset from a value that was left alone.
    table.setColumnDecimals(1, 0);
    table.setColumnDecimals(3, 5);

    table.Clear();

    // Clear empties the grid without shrinking it: the size stays 3 by 2 while titles, values and
    // decimals return to their defaults.
    QCOMPARE(table.NrOfColumns(), 3);
    QCOMPARE(table.NrOfRows(), 2);
    for (int column = 1; column <= 3; ++column) {
        QCOMPARE(table.colName(column), QStringLiteral("C-%1").arg(column));
        QCOMPARE(table.columnDecimals(column), 3);
        for (int row = 1; row <= 2; ++row) {
            QCOMPARE(table.elem(column, row), 0.0);
            QCOMPARE(table.cellText(column, row), QStringLiteral("0.000"));
        }
    }
    QCOMPARE(table.rowName(1), QStringLiteral("R-1"));
    QCOMPARE(table.rowName(2), QStringLiteral("R-2"));
}

void TestTNTabEd::resizingKeepsContentsAndNamesNewParts()
{
    TNTabEd table;
    // Listens to the model for the rest of the test and reports a failure if its row and column
    // signals do not agree with its contents while the table is resized.
    QAbstractItemModelTester tester(table.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(table, 2, 2);
    // One decimal in the last column, unlike the default of three, shows below where new columns
    // get their decimals from.
    table.setColumnDecimals(2, 1);

    table.setNrOfColumns(4);
    table.setNrOfRows(3);

    QCOMPARE(table.model()->columnCount(), 4);
    QCOMPARE(table.model()->rowCount(), 3);
    for (int column = 1; column <= 2; ++column) {
        QCOMPARE(table.colName(column), QStringLiteral("S%1").arg(column));
        for (int row = 1; row <= 2; ++row)
            QCOMPARE(table.elem(column, row), 10.0 * column + row);
        QCOMPARE(table.elem(column, 3), 0.0);
    }
    QCOMPARE(table.rowName(2), QStringLiteral("Ř2"));
    QCOMPARE(table.rowName(3), QStringLiteral("R-3"));
    QCOMPARE(table.colName(3), QStringLiteral("C-3"));
    QCOMPARE(table.colName(4), QStringLiteral("C-4"));
    // New columns take the decimals of the column that was last before the growth: columns 3 and 4
    // both get the 1 of column 2, while column 1 keeps its 3. An empty new cell therefore reads
    // "0.0".
    QCOMPARE(table.columnDecimals(1), 3);
    QCOMPARE(table.columnDecimals(3), 1);
    QCOMPARE(table.columnDecimals(4), 1);
    QCOMPARE(table.cellText(4, 3), QStringLiteral("0.0"));
    QCOMPARE(table.cellText(2, 2), QStringLiteral("22.0"));

    // Shrinking drops what lay outside; growing again brings fresh titles and zeros back.
    table.setNrOfColumns(1);
    table.setNrOfRows(1);
    QCOMPARE(table.elem(1, 1), 11.0);
    // Column 2 no longer exists at this point, and reading outside the grid gives 0.
    QCOMPARE(table.elem(2, 1), 0.0);
    table.setNrOfColumns(2);
    table.setNrOfRows(2);
    QCOMPARE(table.colName(1), QStringLiteral("S1"));
    // The old title "S2" must not come back from memory left over after the shrinking, nor may the
    // old 21 and 12 in the cells checked below.
    QCOMPARE(table.colName(2), QStringLiteral("C-2"));
    QCOMPARE(table.rowName(2), QStringLiteral("R-2"));
    QCOMPARE(table.elem(2, 1), 0.0);
    QCOMPARE(table.elem(1, 2), 0.0);
    QCOMPARE(table.elem(1, 1), 11.0);
}

void TestTNTabEd::sizeBelowOneMeansEmpty_data()
{
    QTest::addColumn<int>("requested");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

void TestTNTabEd::sizeBelowOneMeansEmpty()
{
    QFETCH(int, requested);

    TNTabEd table;
    fill(table, 2, 2);
    // Five decimals in the last column, so that a value kept from a removed column would show up
    // as 5 instead of 3 at the end.
    table.setColumnDecimals(2, 5);
    table.setNrOfColumns(requested);
    table.setNrOfRows(requested);

    QCOMPARE(table.NrOfColumns(), 0);
    QCOMPARE(table.NrOfRows(), 0);
    QCOMPARE(table.model()->columnCount(), 0);
    QCOMPARE(table.model()->rowCount(), 0);
    // In an empty grid even (1, 1) is outside: the write is dropped, and the text read back is
    // empty rather than "0.000".
    table.setElem(1, 1, 7);
    QCOMPARE(table.cellText(1, 1), QString());

    // With no column left to take them from, a new column gets three decimals.
    table.setNrOfColumns(1);
    table.setNrOfRows(1);
    QCOMPARE(table.columnDecimals(1), 3);
    QCOMPARE(table.cellText(1, 1), QStringLiteral("0.000"));
    QCOMPARE(table.colName(1), QStringLiteral("C-1"));
}

void TestTNTabEd::tenThousandColumns()
{
    TNTabEd table;
    // Columns alone are set, as a new table already has the one row that is used here.
    table.setNrOfColumns(10000);
    table.setElem(10000, 1, 5);

    QCOMPARE(table.model()->columnCount(), 10000);
    QCOMPARE(table.colName(10000), QStringLiteral("C-10000"));
    // The last column must be reachable by both ways of counting: column 10000 of the table is
    // section 9999 of the model.
    QCOMPARE(table.model()->headerData(9999, Qt::Horizontal).toString(), QStringLiteral("C-10000"));
    QCOMPARE(table.model()->data(table.model()->index(0, 9999)).toString(),
             QStringLiteral("5.000"));
    table.Clear();
    QCOMPARE(table.cellText(10000, 1), QStringLiteral("0.000"));
}

void TestTNTabEd::titlesKeepFiftyCharacters_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("kept");

    // 64 characters but 82 bytes in UTF-8: a cut by bytes would keep fewer than 50 letters.
    QTest::newRow("Czech diacritics")
        << QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy a pak ještě dlouho zpíval")
        << QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy a pak ještě");
    // The limit itself: a title of exactly fifty characters loses nothing.
    const QString fifty(50, QLatin1Char('x'));
    QTest::newRow("exactly fifty") << fifty << fifty;
    QTest::newRow("short") << QStringLiteral("Vítězové") << QStringLiteral("Vítězové");
    QTest::newRow("empty") << QString() << QString();
    // A character outside the Basic Multilingual Plane is one character, never half of one.
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    // QString counts UTF-16 units, of which each smiley takes two. The kept title is 50 characters
    // but 51 units, so a cut after 50 units would leave half a smiley at the end. The second
    // smiley is the 51st character and goes.
    QTest::newRow("astral characters") << QString(49, QLatin1Char('a')) + smiley + smiley
                                       << QString(49, QLatin1Char('a')) + smiley;
}

void TestTNTabEd::titlesKeepFiftyCharacters()
{
    QFETCH(QString, title);
    QFETCH(QString, kept);

    TNTabEd table;
    // Column and row titles follow the same limit, so one set of rows serves both.
    table.setColName(1, title);
    table.setRowName(1, title);

    QCOMPARE(table.colName(1), kept);
    QCOMPARE(table.rowName(1), kept);
}

// Which setter a test row calls with its outside position.
enum class Write
{
    Cell,
    ColumnTitle,
    RowTitle,
    ColumnDecimals
};
// Makes the enum known to Qt's meta-type system, through which addColumn and QFETCH carry the
// values of a row.
Q_DECLARE_METATYPE(Write)

void TestTNTabEd::writesOutsideTheGridAreIgnored_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("cell in column 0") << Write::Cell << 0 << 1;
    QTest::newRow("cell in row 0") << Write::Cell << 1 << 0;
    QTest::newRow("cell past the last column") << Write::Cell << 3 << 1;
    QTest::newRow("cell past the last row") << Write::Cell << 1 << 3;
    QTest::newRow("cell at negative indices") << Write::Cell << -1 << -1;
    // The grid is 2 by 2, so 3 is the first index past its end, and 0 is outside because counting
    // starts at 1. The index that a setter does not use is given as 1.
    for (int outside : {-1, 0, 3}) {
        const QByteArray at = QByteArray::number(outside);
        QTest::newRow("column title " + at) << Write::ColumnTitle << outside << 1;
        QTest::newRow("row title " + at) << Write::RowTitle << 1 << outside;
        QTest::newRow("column decimals " + at) << Write::ColumnDecimals << outside << 1;
    }
}

// A write outside the grid changes nothing, and reading there gives 0 and empty texts.
void TestTNTabEd::writesOutsideTheGridAreIgnored()
{
    QFETCH(Write, write);
    QFETCH(int, column);
    QFETCH(int, row);

    TNTabEd table;
    fill(table, 2, 2);
    QAbstractItemModelTester tester(table.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    switch (write) {
    case Write::Cell:
        // 99 occurs nowhere in the filled grid, so a write that landed in a wrong cell is caught
        // by the loop over the cells below.
        table.setElem(column, row, 99);
        QCOMPARE(table.elem(column, row), 0.0);
        QCOMPARE(table.cellText(column, row), QString());
        break;
    case Write::ColumnTitle:
        table.setColName(column, QStringLiteral("x"));
        QCOMPARE(table.colName(column), QString());
        break;
    case Write::RowTitle:
        table.setRowName(row, QStringLiteral("x"));
        QCOMPARE(table.rowName(row), QString());
        break;
    // Nothing is read back here; the loop below shows that both columns still have three decimals
    // instead of 0.
    case Write::ColumnDecimals:
        table.setColumnDecimals(column, 0);
        break;
    }
    // Runs after every kind of write and goes through the whole grid, so a write that was clamped
    // or wrapped into it is found wherever it landed.
    for (int c = 1; c <= 2; ++c) {
        QCOMPARE(table.colName(c), QStringLiteral("S%1").arg(c));
        QCOMPARE(table.columnDecimals(c), 3);
        for (int r = 1; r <= 2; ++r) {
            QCOMPARE(table.elem(c, r), 10.0 * c + r);
            QCOMPARE(table.cellText(c, r), QString::number(10.0 * c + r, 'f', 3));
        }
    }
    for (int r = 1; r <= 2; ++r)
        QCOMPARE(table.rowName(r), QStringLiteral("Ř%1").arg(r));
}

void TestTNTabEd::modelShowsWhatTheTableShows_data()
{
    QTest::addColumn<bool>("attribRow");
    QTest::addColumn<bool>("attribCol");
    QTest::newRow("no attributes") << false << false;
    QTest::newRow("attribute row") << true << false;
    QTest::newRow("attribute column") << false << true;
    QTest::newRow("both") << true << true;
}

void TestTNTabEd::modelShowsWhatTheTableShows()
{
    QFETCH(bool, attribRow);
    QFETCH(bool, attribCol);

    TNTabEd table;
    fill(table, 3, 2);
    table.setColumnDecimals(2, 1);
    // Small enough for the exponent form, so the model is also checked on a text that plain number
    // conversion would not give.
    table.setElem(3, 2, 0.0005);
    table.setAttribRowVisible(attribRow);
    table.setAttribColVisible(attribCol);
    QCOMPARE(table.AttribRowVisible(), attribRow);
    QCOMPARE(table.AttribColVisible(), attribCol);

    // The attribute row and column come first in the model, empty.
    const int rowOffset = attribRow ? 1 : 0;
    const int columnOffset = attribCol ? 1 : 0;
    // The same model pointer is used until the end, after the attribute parts are hidden again:
    // showing or hiding them must not replace the model.
    const QAbstractItemModel* model = table.model();
    QCOMPARE(model->rowCount(), 2 + rowOffset);
    QCOMPARE(model->columnCount(), 3 + columnOffset);
    for (int section = 0; section < model->columnCount(); ++section) {
        // With an attribute column shown, section 0 gives 0 - 1 + 1 = 0, which is no table column,
        // so an empty title is expected; section 1 gives column 1. Without it, section 0 is column
        // 1 already. Rows are counted the same way.
        const int column = section - columnOffset + 1;
        QCOMPARE(model->headerData(section, Qt::Horizontal).toString(),
                 column >= 1 ? table.colName(column) : QString());
    }
    for (int section = 0; section < model->rowCount(); ++section) {
        const int row = section - rowOffset + 1;
        QCOMPARE(model->headerData(section, Qt::Vertical).toString(),
                 row >= 1 ? table.rowName(row) : QString());
    }
    for (int modelRow = 0; modelRow < model->rowCount(); ++modelRow) {
        for (int modelColumn = 0; modelColumn < model->columnCount(); ++modelColumn) {
            const QModelIndex cell = model->index(modelRow, modelColumn);
            const int column = modelColumn - columnOffset + 1;
            const int row = modelRow - rowOffset + 1;
            const QString expected =
                column >= 1 && row >= 1 ? table.cellText(column, row) : QString();
            QCOMPARE(cell.data().toString(), expected);
            // Holds for the attribute cells as well as the data: a view finds no cell that it may
            // open for editing.
            QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
        }
    }
    // The small value in cell (3, 2), written out as a literal, so that this check does not lean
    // on cellText as the loop above does.
    QCOMPARE(model->data(model->index(1 + rowOffset, 2 + columnOffset)).toString(),
             QStringLiteral("5.000E-04"));
    QCOMPARE(model->headerData(columnOffset, Qt::Horizontal).toString(), QStringLiteral("S1"));
    QCOMPARE(model->headerData(rowOffset, Qt::Vertical).toString(), QStringLiteral("Ř1"));

    // Hiding them again gives the plain grid back, contents intact.
    table.setAttribRowVisible(false);
    table.setAttribColVisible(false);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("11.000"));
}

void TestTNTabEd::defaultSizesAndHeaderColumnWidth()
{
    TNTabEd table;
    table.setNrOfColumns(3);
    table.setNrOfRows(2);
    table.resize(400, 200);
    table.show();
    // Headers get their final geometry when the table is laid out for showing, so the widths are
    // read after that.
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QCOMPARE(table.headerColumnWidth(), 80);
    QCOMPARE(table.verticalHeader()->width(), 80);
    QCOMPARE(table.columnWidth(0), 64);
    QCOMPARE(table.columnWidth(2), 64);
    QCOMPARE(table.rowHeight(0), 24);
    QCOMPARE(table.horizontalHeader()->height(), 24);

    // One width above the default of 80 and one below it, so the header column must both grow and
    // shrink.
    for (int pixels : {181, 54}) {
        table.setHeaderColumnWidth(pixels);
        QCOMPARE(table.headerColumnWidth(), pixels);
        // The property reads back at once, but the header's own width may follow with a later
        // layout, hence the waiting comparison.
        QTRY_COMPARE(table.verticalHeader()->width(), pixels);
        // The cells begin where the header column ends.
        QCOMPARE(table.viewport()->x() - table.verticalHeader()->x(), pixels);
    }
}

// A row title is cut short by its column's right border alone: in a column just wide enough for
// the title after the title cell's left padding (3) and border (1), it shows as whole as in a
// wide column, so a font with wider letters than this one loses no more than it must.
void TestTNTabEd::rowTitleRunsUpToTheColumnBorder()
{
    const QString title = QStringLiteral("1. jedinec");
    constexpr int leftPadding = 3;
    constexpr int border = 1;
    TNTabEd justWideEnough;
    TNTabEd wide;
    for (TNTabEd* table : {&justWideEnough, &wide}) {
        table->setNrOfRows(1);
        table->setRowName(1, title);
        table->resize(300, 100);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table));
    }
    // Measured after showing and in the header's own font, because the width must fit the letters
    // that are really drawn.
    const int titleWidth =
        QFontMetrics(justWideEnough.verticalHeader()->font()).horizontalAdvance(title);
    justWideEnough.setHeaderColumnWidth(leftPadding + titleWidth + border);
    wide.setHeaderColumnWidth(200);

    // Leaves out the right and bottom border, which the wide column draws elsewhere. If the title
    // measures 50 pixels, the narrow column is 3 + 50 + 1 = 54 wide and the part compared is 53
    // wide.
    const QRect titleRoom(0, 0, leftPadding + titleWidth, TNTabEd::defaultRowHeight - border);
    // Compares pixels rather than text, as a shortened title is visible only in the drawing. In
    // the wide column the title has ample room, so its picture is the measure for the narrow one.
    QTRY_COMPARE(justWideEnough.verticalHeader()->grab(titleRoom).toImage(),
                 wide.verticalHeader()->grab(titleRoom).toImage());
}

void TestTNTabEd::coloursOfTitlesAndCells()
{
    TNTabEd table;
    table.setNrOfColumns(2);
    table.setNrOfRows(2);
    table.setElem(2, 2, 8);
    table.resize(300, 150);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    const QColor darkGreen(0, 32, 0);
    // Model index (1, 1) is cell (2, 2), the one that holds 8.
    const QModelIndex measured = table.model()->index(1, 1);
    QCOMPARE(measured.data(Qt::ForegroundRole).value<QColor>(), darkGreen);

    const QImage image = table.grab().toImage();
    const QColor buttonFace = table.palette().color(QPalette::Button);
    const QColor window = table.palette().color(QPalette::Base);
    // If both colours were the same, the comparisons below could not tell a title from a cell.
    QVERIFY(buttonFace != window);

    // Points inside a title or cell, clear of its text and its grid lines; the cell measured
    // is not the current one, which the style marks.
    const QHeaderView* rowTitles = table.verticalHeader();
    const QHeaderView* columnTitles = table.horizontalHeader();
    // Half of the default row height of 24, measured from the top of the second row.
    const int rowMiddle = rowTitles->sectionViewportPosition(1) + 12;
    // The corner belongs to neither header, so its point takes x from the row titles and y from
    // the column titles.
    const QPoint corner(rowTitles->x() + 40, columnTitles->y() + 12);
    const QPoint rowTitle = inTable(table, rowTitles->viewport(), QPoint(70, rowMiddle));
    const QPoint columnTitle =
        inTable(table, columnTitles->viewport(), QPoint(columnTitles->sectionPosition(1) + 3, 12));
    const QPoint cellLeft =
        inTable(table, table.viewport(), QPoint(table.columnViewportPosition(1) + 3, rowMiddle));
    QCOMPARE(image.pixelColor(corner), buttonFace);
    QCOMPARE(image.pixelColor(rowTitle), buttonFace);
    QCOMPARE(image.pixelColor(columnTitle), buttonFace);
    QCOMPARE(image.pixelColor(cellLeft), window);

    // The darkest pixel of the cell's right-aligned text leans to green, as blending dark
    // green with white does and black text would not.
    const QRect visualCell = table.visualRect(measured);
    // One pixel less in each direction keeps the grid line at the right and bottom out of the
    // search for the darkest pixel.
    const QRect cell(inTable(table, table.viewport(), visualCell.topLeft()),
                     visualCell.size() - QSize(1, 1));
    // Starts from the background, so any darker pixel replaces it; with no text drawn it would
    // stay the background and fail the check below.
    QColor darkest = window;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, y);
    // Over white, a text pixel of coverage a has 32a more green than red or blue: 32 where it is
    // fully covered, 16 where it is half covered. Black text would give 0 at any coverage.
    QVERIFY2(darkest.green() - std::max(darkest.red(), darkest.blue()) >= 16,
             qPrintable(darkest.name()));
}

void TestTNTabEd::userSelectsRangesButCannotEdit()
{
    TNTabEd table;
    fill(table, 3, 3);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setFocus();
    // The starting point of the selection: Shift+Right and then Shift+Down stretch it to two
    // columns by two rows, which makes the four cells.
    table.setCurrentIndex(table.model()->index(0, 0));

    QTest::keyClick(&table, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(table.selectionModel()->selectedIndexes().size(), 4);

    // F2, typing and a double click are the usual ways to open an editor in an item view; none of
    // them may do so here.
    QTest::keyClick(&table, Qt::Key_F2);
    QTest::keyClicks(&table, QStringLiteral("5"));
    const QRect firstCell = table.visualRect(table.model()->index(0, 0));
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, firstCell.center());
    // The search goes through children at all depths, so it also finds a line edit inside another
    // editor, such as a spin box.
    QVERIFY(!table.findChild<QLineEdit*>());
    QCOMPARE(table.elem(1, 1), 11.0);

    // Not being able to edit does not extend to the layout: the user may still drag column widths
    // and row heights.
    QCOMPARE(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(table.verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

void TestTNTabEd::paintingWaitsForTheLastEndUpdate_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("inside a window") << true;
    QTest::newRow("a window of its own") << false;
}

void TestTNTabEd::paintingWaitsForTheLastEndUpdate()
{
    QFETCH(bool, inWindow);

    // The suspension begins before the first paint, as when a view fills a table just shown.
    QWidget window;
    // Declared after `window`, so it is destroyed first and takes itself off its parent. The other
    // way round, the parent would delete a table that lives on the stack.
    TNTabEd table(inWindow ? &window : nullptr);
    fill(table, 3, 2);
    // Whichever of the two is the top-level widget, since that is the one to be shown and waited
    // for. In the second case `window` stays unused and hidden.
    QWidget& shown = inWindow ? window : static_cast<QWidget&>(table);
    shown.resize(400, 200);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // An EndUpdate without a BeginUpdate changes nothing.
    table.endUpdate();
    QVERIFY(!table.isUpdating());
    PaintCounter cells(table.viewport());
    PaintCounter titles(table.horizontalHeader()->viewport());

    // Suspensions nest: two begins need two ends. Had the stray endUpdate above been counted as
    // -1, these two would reach only 1, and the first endUpdate below would already resume
    // painting.
    table.beginUpdate();
    table.beginUpdate();
    table.Clear();
    table.setNrOfColumns(5);
    table.setElem(1, 1, 3);
    table.endUpdate();
    // Gives waiting paint events their chance to arrive; without it, a count of 0 would prove
    // nothing.
    QCoreApplication::processEvents();
    QVERIFY(table.isUpdating());
    QCOMPARE(cells.count, 0);
    QCOMPARE(titles.count, 0);

    table.endUpdate();
    QVERIFY(!table.isUpdating());
    // Resuming asks for a repaint that comes through the event loop, so the counts are waited for.
    QTRY_VERIFY(cells.count > 0);
    QTRY_VERIFY(titles.count > 0);
}

// In what respect the table looks different while its window is inactive.
enum class LookWhenInactive
{
    Alike,
    CellSelected,
    OtherHighlight
};

void TestTNTabEd::repaintsOnActivationOnlyWhereTheLookChanges_data()
{
    QTest::addColumn<LookWhenInactive>("look");
    QTest::addColumn<bool>("repainted");
    QTest::newRow("nothing selected, one palette") << LookWhenInactive::Alike << false;
    QTest::newRow("a cell selected") << LookWhenInactive::CellSelected << true;
    QTest::newRow("inactive highlight of its own") << LookWhenInactive::OtherHighlight << true;
}

void TestTNTabEd::repaintsOnActivationOnlyWhereTheLookChanges()
{
    QFETCH(LookWhenInactive, look);
    QFETCH(bool, repainted);

    // The table shares its window with a button that holds the focus, as in the programs.
    QWidget window;
    QPushButton focused(QStringLiteral("OK"), &window);
    TNTabEd table(&window);
    table.move(0, 40);
    fill(table, 3, 2);
    // Selected through the selection model, so the focus can stay with the button.
    if (look == LookWhenInactive::CellSelected)
        table.selectionModel()->select(table.model()->index(0, 0), QItemSelectionModel::Select);
    if (look == LookWhenInactive::OtherHighlight) {
        QPalette palette = table.palette();
        // Changes the inactive group alone. No cell is selected in this row, yet a repaint is
        // expected, because the two groups now differ.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
        table.setPalette(palette);
    }
    window.resize(400, 200);
    window.show();
    focused.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Lets the paints caused by showing and activating the window pass before the counters are
    // installed.
    QCoreApplication::processEvents();
    PaintCounter cells(table.viewport());
    PaintCounter titles(table.horizontalHeader()->viewport());

    // Another window comes in front and leaves again, as a box does.
    QWidget box;
    box.resize(100, 50);
    box.show();
    box.activateWindow();
    // The table's window must really have lost activation before it gets it back; otherwise there
    // would be no change of look to react to.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.close();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();

    // Compares whether there was any painting, not how much: the number of paint events depends on
    // the platform.
    QCOMPARE(cells.count > 0, repainted);
    if (look == LookWhenInactive::Alike)
        QCOMPARE(titles.count, 0);
}

void TestTNTabEd::changesWhileSuspendedAreAnnouncedTogether()
{
    // Views hear of every change; of those made while painting is suspended, once, together,
    // when it resumes. Told of each cell apart, a view of a large table took quadratic time.
    TNTabEd table;
    fill(table, 3, 4);
    table.setAttribColVisible(true); // the data then begin at the model's second column
    // Both spies start after the filling and the attribute column, so they hold the changes made
    // below and nothing earlier.
    QSignalSpy cells(table.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy titles(table.model(), &QAbstractItemModel::headerDataChanged);

    table.beginUpdate();
    table.setElem(2, 3, 7.5);
    table.setColumnDecimals(1, 2);
    table.setColName(3, QStringLiteral("S"));
    table.setRowName(4, QStringLiteral("R"));
    QCOMPARE(cells.count(), 0);
    QCOMPARE(titles.count(), 0);
    table.endUpdate();

    QCOMPARE(cells.count(), 1);
    // The first two arguments of dataChanged are the top left and bottom right index of the
    // changed area.
    const auto from = cells[0][0].value<QModelIndex>();
    const auto to = cells[0][1].value<QModelIndex>();
    // Asks whether the announced rectangle contains a model cell, not whether it fits exactly: one
    // rectangle around scattered changes may also cover cells that did not change.
    const auto covers = [&from, &to](int modelRow, int modelColumn) {
        return from.row() <= modelRow && modelRow <= to.row() && from.column() <= modelColumn &&
               modelColumn <= to.column();
    };
    // Table cell (2, 3) is model row 3 - 1 = 2 and model column 2 - 1 + 1 = 2, the added 1 being
    // the attribute column.
    QVERIFY(covers(2, 2));                 // cell (2, 3)
    QVERIFY(covers(0, 1) && covers(3, 1)); // column 1, whose decimals changed
    // One announcement per orientation, each covering model section 3: column 3 comes after
    // the attribute column, row 4 has none before it.
    QCOMPARE(titles.count(), 2);
    // The two orientations must differ, but which one comes first is left open.
    QVERIFY(titles[0][0].value<Qt::Orientation>() != titles[1][0].value<Qt::Orientation>());
    for (const QList<QVariant>& announced : titles)
        QVERIFY(announced[1].toInt() <= 3 && 3 <= announced[2].toInt());
    QCOMPARE(table.model()->data(table.model()->index(2, 2)).toString(), QStringLiteral("7.500"));

    // Outside a suspension each change is announced as it happens.
    table.setElem(1, 1, 2.0);
    QCOMPARE(cells.count(), 2);
    // The second announcement starts exactly at cell (1, 1), which the attribute column moves to
    // model column 1.
    QCOMPARE(cells[1][0].value<QModelIndex>(), table.model()->index(0, 1));
}

// A table reads in the font of its window, titles too, even where the system has a face of its
// own for item views (Windows has), which may be missing and fall back to a serif one.
void TestTNTabEd::readsInItsWindowsFont()
{
    QWidget window;
    window.setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    // Kept because the font set next holds for the whole application, not just for this test's
    // table.
    const QFont systemFont = QApplication::font("QAbstractItemView");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20), "QAbstractItemView");
    TNTabEd table(&window);
    // A widget takes the system's face for its kind when it is polished, before it shows.
    table.ensurePolished();
    // Put back before the comparisons: one that fails returns at once and would leave the serif
    // font to the tests that follow.
    QApplication::setFont(systemFont, "QAbstractItemView");

    QCOMPARE(table.font(), window.font());
    QCOMPARE(table.horizontalHeader()->font(), window.font());
    QCOMPARE(table.verticalHeader()->font(), window.font());
}

// A screen reader keeps what it has read of a cell or a title: a table filled anew in place
// tells it of every cell and title that now reads differently.
void TestTNTabEd::screenReaderHearsOfEveryChangedCellAndTitle()
{
    turnOnAccessibility();
    TNTabEd table;
    fill(table, 3, 2);
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(&table)->tableInterface();
    QVERIFY(grid);
    // The accessible table counts row before column, from 0, so this is cell (3, 2) with 32.
    // Reading it first gives the reader an old name that must later be replaced.
    QCOMPARE(grid->cellAt(1, 2)->text(QAccessible::Name), QString("32.000"));

    // Made after the first filling, so it records only what the refilling below tells.
    AccessibleEventSpy spy;
    table.beginUpdate();
    table.Clear();
    for (int column = 1; column <= 3; ++column) {
        table.setColName(column, QStringLiteral("T%1").arg(column));
        // The new values lie exactly 100 above the old ones, so every one of the six cells reads
        // differently afterwards: 32 becomes 132.
        for (int row = 1; row <= 2; ++row)
            table.setElem(column, row, 100 + 10 * column + row);
    }
    table.setRowName(1, QStringLiteral("první"));
    table.setRowName(2, QStringLiteral("druhý"));
    table.endUpdate();

    // At least one event per cell is asked for; more than one does no harm.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            QVERIFY(spy.count(grid->cellAt(row, column), QAccessible::NameChanged) > 0);
    // A screen reader walks to the titles as children of the table.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&table);
    // Counted so that the loop cannot pass by finding no titles at all: three columns and two rows
    // must give five.
    int titles = 0;
    for (int index = 0; index < read->childCount(); ++index) {
        QAccessibleInterface* child = read->child(index);
        if (child->role() == QAccessible::ColumnHeader || child->role() == QAccessible::RowHeader) {
            ++titles;
            QVERIFY2(spy.count(child, QAccessible::NameChanged) > 0,
                     qPrintable(child->text(QAccessible::Name)));
        }
    }
    QCOMPARE(titles, 3 + 2);
    QCOMPARE(grid->cellAt(1, 2)->text(QAccessible::Name), QString("132.000"));
}

BRINDEL_COMPONENT_TEST_MAIN(TestTNTabEd)
#include "tst_tntabed.moc"
