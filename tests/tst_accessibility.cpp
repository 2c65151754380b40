// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/AppSnapshot.h"
#include "tests/support/AccessibilityOn.h"
#include "tests/support/AccessibleEventSpy.h"
#include "tests/support/AccessibleReading.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/TestRandom.h"

#include <QLocale>
#include <QTest>

namespace {

// Qt caches the interface and owns it, so callers must not delete it. Asking again for the same
// living widget gives the same pointer, which is what lets compareWithWindow search the tree for
// it.
QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// A numeric table as a screen reader should read it: what the eye reads, under its name.
AccessibleTable readAs(const QString& name, const TableView& view)
{
    return {name, {}, view.columnNames, view.rowNames, view.cells};
}

double readNumber(const QString& text)
{
    // QLocale() is the default locale that initTestCase sets to Czech, so "8,75" reads as 8.75. A
    // text that is no number gives 0, and the warning shows what it was.
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    if (!ok)
        qWarning("not a number: %s", qPrintable(text));
    return value;
}

// An axis' range as its header describes it: "od <low> do <high>".
QPair<double, double> readRange(const QString& description)
{
    // "od -4 do 13" splits into four words and gives the pair (-4, 13). Any other shape gives NaN,
    // which equals no number, so the comparison with the shown range fails.
    const QStringList words = description.split(QLatin1Char(' '));
    if (words.size() != 4 || words[0] != "od" || words[2] != "do")
        return {qQNaN(), qQNaN()};
    return {readNumber(words[1]), readNumber(words[3])};
}

// Reads one chart window through its accessible interfaces and compares name, bars, axis ranges
// and the window's own table with the view taken from the screen. A failed QCOMPARE leaves only
// this function, so the test itself has to ask whether it has failed.
void compareChart(const QString& name, TfrmRChart& window, const ChartView& shown)
{
    QCOMPARE(accessible(&window)->text(QAccessible::Name), name);
    QAccessibleInterface* chart = accessible(window.parts().ExportChart);
    const AccessibleTable read = readTable(chart);
    QCOMPARE(read.name, shown.caption);
    QCOMPARE(read.columnNames, QStringList({shown.xTitle, shown.yTitle}));
    // Must come before the loop, which indexes the rows that were read by the number of bars
    // shown.
    QCOMPARE(read.cells.size(), shown.heights.size());
    for (qsizetype bar = 0; bar < shown.heights.size(); ++bar) {
        QCOMPARE(read.rowNames[bar], QString("sloupec %1").arg(bar + 1));
        // Bars are numbered from 1 and stand at their own number on the x axis: index 0 is
        // "sloupec 1" at x = 1.
        QCOMPARE(readNumber(read.cells[bar][0]), double(bar + 1));
        QCOMPARE(readNumber(read.cells[bar][1]), shown.heights[bar]);
    }
    // The ranges are in the descriptions of the column headers, reached here through the cells of
    // the first row: column 0 for the x axis, column 1 for the y axis.
    QAccessibleTableInterface* table = chart->tableInterface();
    QCOMPARE(readRange(table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells()[0]->text(
                 QAccessible::Description)),
             qMakePair(shown.xLow, shown.xHigh));
    QCOMPARE(readRange(table->cellAt(0, 1)->tableCellInterface()->columnHeaderCells()[0]->text(
                 QAccessible::Description)),
             qMakePair(shown.yLow, shown.yHigh));
    QCOMPARE(readTable(accessible(window.parts().NTabEd1)), readAs("Tabulka grafu", shown.table));
}

// Every control a student meets is in the window's accessible tree and reads as it shows.
void compareWithWindow(TfrmTable& form)
{
    // The expected values come from the window itself, so the same comparison serves after any
    // step.
    const WindowView shown = viewOf(form);
    const TfrmTable::Parts parts = form.parts();
    const QList<QAccessibleInterface*> tree = descendantsOf(accessible(&form));
    // Gives null for a widget outside the form's tree, even if it has an interface of its own.
    // Callers check the result with QVERIFY before they use it, and the warning names the widget.
    const auto reached = [&](QWidget* widget) {
        QAccessibleInterface* found = accessible(widget);
        if (!tree.contains(found))
            qWarning("not in the tree: %s", qPrintable(widget->objectName()));
        return tree.contains(found) ? found : nullptr;
    };

    QAccessibleInterface* description = reached(parts.lblPopis);
    QVERIFY(description);
    QCOMPARE(description->text(QAccessible::Name), shown.description);
    QAccessibleInterface* button = reached(parts.Button3);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), shown.caption);
    // The button repeats the description line as its own description, so both must change together
    // at each step.
    QCOMPARE(button->text(QAccessible::Description), shown.description);

    // The second table needs both its area and its own flag to be shown; the first follows the
    // area alone.
    const struct
    {
        TNTabEd* made;
        QString name;
        bool shown;
        TableView view;
    } tables[] = {
        {parts.NTabEdTabulka1, "Tabulka 1", shown.tableArea, shown.table1View},
        {parts.NTabEdTabulka2, "Tabulka 2", shown.tableArea && shown.table2, shown.table2View}};
    for (const auto& table : tables) {
        // A table is made when it is first filled: until then it has nothing to read, and its
        // area is still hidden.
        if (!table.made) {
            QVERIFY(!table.shown);
            continue;
        }
        QAccessibleInterface* read = reached(table.made);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Table);
        // A table that was made and then hidden stays in the tree, but must say that it is
        // invisible. Its contents are compared only while it is shown; when hidden, it still has
        // to keep its name.
        QCOMPARE(read->state().invisible, !table.shown);
        if (table.shown)
            QCOMPARE(readTable(read), readAs(table.name, table.view));
        else
            QCOMPARE(read->text(QAccessible::Name), table.name);
    }

    if (shown.chartArea) {
        QVERIFY(reached(form.chartWindow(1)));
        compareChart("Graf 1", *form.chartWindow(1), shown.chart1View);
    }
    // The second chart can be hidden while the area shows the first, so it has a flag of its own.
    if (shown.chartArea && shown.chart2) {
        QVERIFY(reached(form.chartWindow(2)));
        compareChart("Graf 2", *form.chartWindow(2), shown.chart2View);
    }
}

} // namespace

// Presses the step button of a real form and checks what the accessible interfaces report against
// what the widgets show. Each test builds its own form with a fixed seed, so no test depends on
// the steps another has taken.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepReadsAsTheWindowShows();
    void populationChartReadsInCzech();
    void everyStepIsAnnounced();
    void boxesFindTheButtonDescribingTheirStep();
    void windowsAndPanelsReadAsContainers();
};

void TestAccessibility::initTestCase()
{
    // Qt Test runs this slot before the tests, so every form is built with the Czech locale in
    // place; readNumber depends on the same default to read decimal commas.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    turnOnAccessibility();
}

void TestAccessibility::everyStepReadsAsTheWindowShows()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7)};
    AnsweringDialogBoxes boxes;
    // Declared after boxes and so destroyed before it: the routing ends while the object it was
    // given still exists.
    ScopedDialogBoxes routed(boxes);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The untouched window is checked too, before the first step has filled anything.
    compareWithWindow(form);
    // Two cycles: the second starts from a window the first has reset.
    for (int press = 1; press <= 14; ++press) {
        form.Button3Click();
        compareWithWindow(form);
        // A failed check inside compareWithWindow returns only from there. Asking here prints the
        // tree of the press that failed, and the QVERIFY below then stops the loop.
        if (QTest::currentTestFailed())
            qWarning("after press %d the window reads:\n%s", press,
                     qPrintable(treeText(accessible(&form))));
        QVERIFY(!QTest::currentTestFailed());
    }
}

void TestAccessibility::populationChartReadsInCzech()
{
    // The expected numbers below belong to seed 1; another seed draws another population.
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1)};
    form.Button3Click();
    form.Button3Click();

    QAccessibleInterface* chart = accessible(form.chartWindow(1)->parts().ExportChart);
    // The heights add up to 70 over 8 bars, which gives the average 8,75 in the chart's name
    // below.
    const QList<QStringList> bars{{"1", "10"}, {"2", "14"}, {"3", "10"}, {"4", "5"},
                                  {"5", "12"}, {"6", "4"},  {"7", "8"},  {"8", "7"}};
    // The parentheses around the expected table keep the commas inside its braces from being taken
    // as macro arguments.
    QCOMPARE(readTable(chart),
             (AccessibleTable{"Graf fitness funkce - průměrná hodnota fitness všech jedinců "
                              "počáteční populace=8,75",
                              "Index jedince, od -4 do 13; Hodnoty fitness funkce, od -1 do 19",
                              {"Index jedince", "Hodnoty fitness funkce"},
                              {"sloupec 1", "sloupec 2", "sloupec 3", "sloupec 4", "sloupec 5",
                               "sloupec 6", "sloupec 7", "sloupec 8"},
                              bars}));
}

void TestAccessibility::everyStepIsAnnounced()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7)};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    const QLabel* description = form.parts().lblPopis;
    const QPushButton* button = form.parts().Button3;
    QAccessibleInterface* spoken = accessible(form.parts().lblPopis);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    for (int press = 1; press <= 7; ++press) {
        // A new spy for each press, so the counts hold only the events of that press.
        AccessibleEventSpy spy;
        form.Button3Click();
        // A chart window builds its chart when it is first filled.
        const TRChart* populationChart = form.chartWindow(1)->parts().ExportChart;
        const TRChart* poolChart = form.chartWindow(2)->parts().ExportChart;
        // A screen reader speaks a notification when it shows: each new description line
        // shows as one; step 4 has two. The button that keeps the focus is described by it.
        const int descriptions = press == 4 ? 2 : 1;
        QCOMPARE(spy.count(description, QAccessible::ObjectShow), descriptions);
        QCOMPARE(spoken->text(QAccessible::Name), description->text());
        // The button must announce its description as often as the label shows a new one, so the
        // two counts share one expected number.
        QCOMPARE(spy.count(button, QAccessible::DescriptionChanged), descriptions);
        // A chart drawn anew is read anew, under its new caption.
        const bool populationCharted = press == 2 || press == 3;
        // One fill may send several events, so only their presence is compared. The check works
        // both ways: presses other than 2 and 3 must send none for this chart.
        QCOMPARE(spy.count(populationChart, QAccessible::TableModelChanged) > 0, populationCharted);
        QCOMPARE(spy.count(populationChart, QAccessible::NameChanged) > 0, populationCharted);
        // The second chart is filled at press 6 alone, so its events at any other press are a
        // failure.
        QCOMPARE(spy.count(poolChart, QAccessible::TableModelChanged) > 0, press == 6);
        QCOMPARE(spy.count(poolChart, QAccessible::NameChanged) > 0, press == 6);
    }
}

// Coming back to the button while a box of step 4 is open, a screen reader reads the step the
// box belongs to.
void TestAccessibility::boxesFindTheButtonDescribingTheirStep()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7)};
    const QLabel* description = form.parts().lblPopis;
    const QPushButton* button = form.parts().Button3;
    struct DescriptionAtEveryBox : AnsweringDialogBoxes
    {
        // Must be set before the first box appears, since calling an empty std::function throws.
        std::function<void()> look;
        void showMessage(const QString& text) override
        {
            AnsweringDialogBoxes::showMessage(text);
            look();
        }
    } boxes;
    QStringList described;
    // QCOMPARE returns from the lambda only. On a mismatch the description is not appended, and
    // the steps go on.
    boxes.look = [&] {
        QCOMPARE(button->accessibleDescription(), description->text());
        described.append(description->text());
    };
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 4; ++press)
        form.Button3Click();
    QStringList expected{"Indexy soupeřů;(algoritmus - řádek 6 a 7)",
                         "Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"};
    // Drawing without replacement brings one more box, under the same description as the one
    // before it.
    if (testedWithoutReplacement())
        expected.append("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)");
    QCOMPARE(described, expected);
}

// A screen reader finds the active window by its role: the main window reads as a window and
// the panels and docked chart windows inside it as panes, not as windows of their own.
void TestAccessibility::windowsAndPanelsReadAsContainers()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(7)};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    form.show();
    // Six presses bring the form to the step that fills the second chart, so both docked windows
    // are in use.
    for (int press = 1; press <= 6; ++press)
        form.Button3Click();
    QCOMPARE(accessible(&form)->role(), QAccessible::Window);
    const QList<TPanel*> panels = form.findChildren<TPanel*>();
    // Without this, the loop below would pass on an empty list.
    QVERIFY(panels.size() > 10);
    for (TPanel* panel : panels)
        QVERIFY2(accessible(panel)->role() == QAccessible::Pane, qPrintable(panel->objectName()));
    for (TfrmRChart* docked : {form.chartWindow(1), form.chartWindow(2)})
        QCOMPARE(accessible(docked)->role(), QAccessible::Pane);
    // The same class as the docked windows, but with no parent: its role must follow from where it
    // stands, not from its type.
    TfrmRChart alone;
    QCOMPARE(accessible(&alone)->role(), QAccessible::Window);
}

BRINDEL_PROGRAM_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
