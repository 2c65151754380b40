// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/LawWindow.h"
#include "app/Transcript.h"
#include "components/layout/BorderSplitter.h"
#include "components/layout/TPanel.h"
#include "tests/AppSnapshot.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/RecordingView.h"
#include "tests/support/ScriptedDialogBoxes.h"
#include "tests/support/TestRandom.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>

#include <QTest>

namespace {

using Area = DemoView::Area;
// A splitter or a panel of the main window, as a row of a table of cases names it.
using SplitterOf = BorderSplitter* TfrmTable::Parts::*;
using PanelOf = TPanel* TfrmTable::Parts::*;

// Two cycles of draws: four tournaments of four contestants each, then as many again.
const std::vector<int> twoCyclesOfDraws{4, 7, 1, 8, 3, 3, 3, 3, 6, 2, 5, 6, 5, 5, 4, 5,
                                        2, 2, 1, 6, 5, 1, 3, 2, 1, 1, 1, 1, 5, 3, 2, 4};

// A chart window as the steps filled it: caption, titles, bars and its table. Where the axes
// run is the chart window's own affair (its tests); here what the steps gave it counts.
struct FilledChart
{
    QString caption, xTitle, yTitle;
    QList<double> heights;
    TableView table;
    bool operator==(const FilledChart&) const = default;
};

FilledChart filled(const ChartView& shown)
{
    return {shown.caption, shown.xTitle, shown.yTitle, shown.heights, shown.table};
}

FilledChart filled(const RecordedChart& told)
{
    if (!told.displayed)
        return {};
    QList<double> heights;
    for (const double y : told.y)
        heights.append(told.factor * y);
    return {told.caption, told.xTitle, told.yTitle, heights, told.table};
}

inline char* toString(const FilledChart& chart)
{
    return qstrdup(qPrintable(chart.caption + QStringLiteral(" / ") + chart.yTitle));
}

// Drags a splitter's bar by `distance` from the point `grip` on it, as the mouse would.
void dragBar(QWidget* bar, QPoint grip, QPoint distance)
{
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + distance);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + distance);
    QCoreApplication::processEvents();
}

// Shows the window and runs steps 1 to 6, answering their boxes: every area is in sight.
void showEveryArea(TfrmTable& form)
{
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int press = 1; press <= 6; ++press)
        form.Button3Click();
    QCoreApplication::processEvents();
}

// The lines a table gives in the transcript, read off the table as a user reads it.
QStringList tableLines(const QString& name, const TableView& table)
{
    QStringList lines{name + QStringLiteral(" columns: ") +
                      table.columnNames.join(QStringLiteral(" | "))};
    for (qsizetype row = 0; row < table.rowNames.size(); ++row)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(name, table.rowNames[row], table.cells[row].join(QStringLiteral(" | ")));
    return lines;
}

QStringList chartLines(const QString& name, const ChartView& chart)
{
    QStringList heights;
    for (const double height : chart.heights)
        heights << QString::number(height);
    return {name + QStringLiteral(": ") + chart.caption,
            name + QStringLiteral(" bars: ") + heights.join(QLatin1Char(' '))};
}

// What the transcript must say of the window: every visible text, table and chart, nothing of
// the hidden areas.
QStringList expectedLines(const TfrmTable& window)
{
    const WindowView view = visiblePart(viewOf(window));
    const TfrmTable::Place place = window.place();
    QStringList lines{QStringLiteral("cycle %1, step %2").arg(place.cycle).arg(place.lastStep),
                      QStringLiteral("description: ") + view.description,
                      QStringLiteral("button: ") + view.caption};
    if (view.tableArea) {
        lines << tableLines(QStringLiteral("table 1"), view.table1View);
        if (view.table2)
            lines << tableLines(QStringLiteral("table 2"), view.table2View);
    }
    if (view.chartArea) {
        lines << chartLines(QStringLiteral("chart 1"), view.chart1View);
        if (view.chart2)
            lines << chartLines(QStringLiteral("chart 2"), view.chart2View);
    }
    return lines;
}

// A scratch file a transcript writes to, read back line by line while it is written.
class TranscriptFile
{
public:
    TranscriptFile()
        : output(std::fopen(QFile::encodeName(path()).constData(), "w"))
    {
    }
    ~TranscriptFile()
    {
        if (output)
            std::fclose(output);
    }
    TranscriptFile(const TranscriptFile&) = delete;
    TranscriptFile& operator=(const TranscriptFile&) = delete;

    std::FILE* stream() const { return output; }
    QStringList lines() const
    {
        // The transcript is a text file: written with CRLF line ends on Windows.
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString path() const { return folder.filePath(QStringLiteral("transcript.txt")); }

    QTemporaryDir folder;
    std::FILE* const output;
};

} // namespace

Q_DECLARE_METATYPE(SplitterOf)
Q_DECLARE_METATYPE(PanelOf)

class TestAppCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startUpShowsOnlyTheDescriptionAndTheButton();
    void windowShowsWhatTheStepsTellIt_data();
    void windowShowsWhatTheStepsTellIt();
    void boxesOpenOverTheirStep();
    void layoutKeepsItsSizesWhenAreasHideAndTheWindowGrows();
    void splitterBesideHiddenAreasDoesNothing();
    void dockedChartsKeepTheirMinimum_data();
    void dockedChartsKeepTheirMinimum();
    void dragsNeverRaiseTheWindowsMinimum_data();
    void dragsNeverRaiseTheWindowsMinimum();
    void smallestWindowShowsTheWholeButton();
    void transcriptFollowsTheWindowAndItsBoxes();
    void transcriptTellsWhatTheLawWindowCounted();
};

void TestAppCycle::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestAppCycle::startUpShowsOnlyTheDescriptionAndTheButton()
{
    TfrmTable form(testedProgram(), std::make_unique<ScriptedRandom>(std::initializer_list<int>{}));
    const WindowView view = viewOf(form);
    QCOMPARE(form.windowTitle(),
             testedWithoutReplacement()
                 ? QString("Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová "
                           "selekce")
                 : QString("Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová "
                           "selekce"));
    QCOMPARE(view.description,
             testedWithoutReplacement()
                 ? QString("Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez "
                           "substituce - stiskni tlačítko přehrát.")
                 : QString("Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se "
                           "substitucí - stiskni tlačítko přehrát."));
    QCOMPARE(view.caption, QString("Přehrát"));
    QVERIFY(!view.tableArea);
    QVERIFY(!view.chartArea);
    QCOMPARE(form.state().StepNo, 1);
    QCOMPARE(form.state().m, 8);
    QCOMPARE(form.state().mMp, 4);
    QCOMPARE(form.state().k, 4);
    QVERIFY(form.chartWindow(1)->isHidden());
    QVERIFY(form.chartWindow(2)->isHidden());
    QCOMPARE(form.size(), QSize(951, 580));
}

// At every press of two cycles the window shows what the steps tell it: the same steps, run
// with the same draws on a recording, tell the same description, areas, tables and charts.
// Controls made ahead of the first press change nothing of it, and nothing before it.
void TestAppCycle::windowShowsWhatTheStepsTellIt_data()
{
    QTest::addColumn<bool>("madeAhead");
    QTest::newRow("controls made when needed") << false;
    QTest::newRow("controls made ahead") << true;
}

void TestAppCycle::windowShowsWhatTheStepsTellIt()
{
    QFETCH(bool, madeAhead);
    TfrmTable form{testedProgram(), std::make_unique<ScriptedRandom>(twoCyclesOfDraws)};
    if (madeAhead) {
        form.makeControlsAhead();
        const WindowView before = viewOf(form);
        QVERIFY(!before.tableArea);
        QVERIFY(!before.chartArea);
        QVERIFY(form.chartWindow(1)->isHidden());
        QVERIFY(form.chartWindow(2)->isHidden());
    }
    RecordingView told;
    DemoSteps steps(testedProgram(), told, std::make_unique<ScriptedRandom>(twoCyclesOfDraws));
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);

    for (int press = 1; press <= 14; ++press) {
        form.Button3Click();
        if (steps.stepNo() > 6)
            steps.reset();
        steps.runStep();
        steps.advance();

        const WindowView shown = viewOf(form);
        const QString at = QStringLiteral("press %1").arg(press);
        QVERIFY2(shown.description == told.descriptions.last(), qPrintable(at));
        QCOMPARE(shown.caption, press % 7 == 0 ? QString("Přehrát") : QString("Další krok"));
        QVERIFY2(shown.tableArea == told.visible(Area::Tables), qPrintable(at));
        // An area inside a hidden one is out of sight too.
        QVERIFY2(shown.table2 == (told.visible(Area::Tables) && told.visible(Area::Table2)),
                 qPrintable(at));
        QVERIFY2(shown.chartArea == told.visible(Area::Charts), qPrintable(at));
        QVERIFY2(shown.chart2 == (told.visible(Area::Charts) && told.visible(Area::Chart2)),
                 qPrintable(at));
        // A table made ahead holds its unfilled grid out of sight until a step first fills it.
        if (!madeAhead || shown.tableArea)
            QCOMPARE(shown.table1View, told.tableView(1));
        if (!madeAhead || shown.table2)
            QCOMPARE(shown.table2View, told.tableView(2));
        QCOMPARE(filled(shown.chart1View), filled(told.chart(1)));
        QCOMPARE(filled(shown.chart2View), filled(told.chart(2)));
        QCOMPARE(form.state().StepNo, steps.stepNo());
    }
}

// A box of step 4 opens over the window as the step has it then: the description of that part
// of the step, and table 2 in sight with what the box speaks of.
void TestAppCycle::boxesOpenOverTheirStep()
{
    TfrmTable form{testedProgram(), std::make_unique<ScriptedRandom>(twoCyclesOfDraws)};
    ScriptedDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 3; ++press)
        form.Button3Click();

    const auto lookAt = [&form](const QString& description, const QString& table2Title) {
        return [&form, description, table2Title] {
            const WindowView open = viewOf(form);
            QCOMPARE(open.description, description);
            QVERIFY(open.tableArea && open.table2);
            QCOMPARE(open.table2View.rowNames, QStringList{table2Title});
        };
    };
    boxes.expectMessage("Jako první zápasník byl vybrán jedinec s indexem: 4, a indexy jeho "
                        "soupeřů nyní vidíte v tabulce 2.",
                        lookAt("Indexy soupeřů;(algoritmus - řádek 6 a 7)", "Soupeři"));
    boxes.expectMessage(
        "V tabulce 2 jsou zobrazeny vítězové všech turnajů.",
        lookAt("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)", "Vítězové"));
    if (testedWithoutReplacement())
        boxes.expectMessage(
            "Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první iteraci\r\n"
            "byl odstraněn 1. jedinec z populace XPop o 8 jedincích, v další iteraci \r\n"
            "byl odstraněn 3. jedinec z populace XPop ze zbývajících \r\n"
            "7 jedinců populace XPop (jeden jedinec byl odstraněn) atd. ",
            lookAt("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)", "Vítězové"));
    form.Button3Click();
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestAppCycle::layoutKeepsItsSizesWhenAreasHideAndTheWindowGrows()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Button3Click(); // tables shown, table 2 and the charts hidden
    QCoreApplication::processEvents();
    const TfrmTable::Parts parts = form.parts();

    QCOMPARE(parts.pnlPopisLabel->geometry(), QRect(0, 0, 951, 49));
    QCOMPARE(parts.lblPopis->size(), QSize(949, 47));
    QCOMPARE(parts.Panel4->geometry(), QRect(0, 539, 951, 41));
    QCOMPARE(parts.Button3->geometry(), QRect(427, 9, 145, 25));
    QCOMPARE(parts.pnlTabulkaNTabEd->geometry(), QRect(0, 49, 545, 490));
    QCOMPARE(parts.pnlTabulka1NTabEd->height(), 254);

    form.Button3Click();
    form.Button3Click();
    parts.pnlTabulka2NTabEd->show();
    parts.pnlChart2->show();
    QCoreApplication::processEvents();
    QCOMPARE(parts.pnlGrafChart->geometry(), QRect(548, 49, 403, 490));
    QCOMPARE(parts.pnlChart1->height(), 256);
    QCOMPARE(parts.pnlChart2->height(), 229);
    QCOMPARE(parts.pnlTabulka2NTabEd->height(), 231);
    QCOMPARE(form.chartWindow(1)->geometry(), parts.Chart1->contentsRect());

    // Growing the window: the areas that fill the rest take the change, the others keep theirs.
    form.resize(1200, 700);
    QCoreApplication::processEvents();
    QCOMPARE(parts.pnlTabulkaNTabEd->width(), 545);
    QCOMPARE(parts.pnlGrafChart->width(), 1200 - 548);
    QCOMPARE(parts.pnlTabulka1NTabEd->height(), 254);
    QCOMPARE(parts.pnlTabulka2NTabEd->height(), 700 - 90 - 2 - 254 - 3);
    QCOMPARE(parts.Button3->pos(), QPoint(427, 9));

    // Dragging a splitter moves the border between its neighbours.
    const QPoint grip(1, 100);
    dragBar(parts.Splitter3, grip, QPoint(60, 0));
    QCOMPARE(parts.pnlTabulkaNTabEd->width(), 605);
    QCOMPARE(parts.pnlGrafChart->width(), 1200 - 608);

    // Hiding the chart area or table 2 hands their space to nobody.
    parts.pnlGrafChart->hide();
    parts.pnlTabulka2NTabEd->hide();
    QCoreApplication::processEvents();
    QCOMPARE(parts.pnlTabulkaNTabEd->width(), 605);
    QCOMPARE(parts.pnlTabulka1NTabEd->height(), 254);
}

void TestAppCycle::splitterBesideHiddenAreasDoesNothing()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    BorderSplitter* splitter = form.parts().Splitter3;
    const QPoint grip(1, 100);
    dragBar(splitter, grip, QPoint(299, 0));

    form.Button3Click();
    QCoreApplication::processEvents();
    QCOMPARE(form.parts().pnlTabulkaNTabEd->width(), 545);
    QCOMPARE(splitter->cursor().shape(), Qt::ArrowCursor);
}

void TestAppCycle::dockedChartsKeepTheirMinimum_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<int>("splitter2Drag");

    QTest::newRow("design size") << QSize(951, 580) << 0;
    QTest::newRow("35 px shorter") << QSize(951, 545) << 0;
    QTest::newRow("much shorter") << QSize(951, 430) << 0;
    QTest::newRow("narrow") << QSize(600, 580) << 0;
    QTest::newRow("lower chart squeezed by its splitter") << QSize(951, 580) << 150;
    QTest::newRow("lower chart about 100 px high") << QSize(951, 580) << 129;
}

void TestAppCycle::dockedChartsKeepTheirMinimum()
{
    QFETCH(QSize, windowSize);
    QFETCH(int, splitter2Drag);

    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1)};
    showEveryArea(form);
    form.resize(windowSize);
    const TfrmTable::Parts parts = form.parts();
    dragBar(parts.Splitter2, QPoint(100, 1), QPoint(0, splitter2Drag));

    for (TPanel* host : {parts.Chart1, parts.Chart2}) {
        const QString hostName = host->objectName();
        auto* window = host->findChild<TfrmRChart*>();
        QVERIFY(window->isVisible());
        const QSize chart = window->parts().ExportChart->size();
        QVERIFY2(chart.width() >= 140 && chart.height() >= 80,
                 qPrintable(QStringLiteral("%1: chart %2 x %3")
                                .arg(hostName)
                                .arg(chart.width())
                                .arg(chart.height())));
        // The window fills its host; the table stays in sight at the bottom, at its designed
        // height where the host has room for it, and the chart above it is clipped.
        const QRect room = host->contentsRect();
        QCOMPARE(window->geometry(), room);
        const TPanel* table = window->parts().Panel3;
        const QRect tableInHost(table->mapTo(host, QPoint(0, 0)), table->size());
        QVERIFY2(room.contains(tableInHost), qPrintable(hostName));
        const int roomForTable = room.height() - 36 - 2 - 1 - 2;
        QCOMPARE(table->height(), std::min(71, roomForTable));
    }
    // A smaller host clips the window rather than growing the areas around it.
    QCOMPARE(form.size(), windowSize);
}

void TestAppCycle::dragsNeverRaiseTheWindowsMinimum_data()
{
    QTest::addColumn<SplitterOf>("splitter");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<PanelOf>("resizedArea");

    using Parts = TfrmTable::Parts;
    QTest::newRow("Splitter2 130 px down")
        << &Parts::Splitter2 << QPoint(0, 130) << &Parts::pnlChart1;
    QTest::newRow("Splitter3 far right")
        << &Parts::Splitter3 << QPoint(2000, 0) << &Parts::pnlTabulkaNTabEd;
    QTest::newRow("spltrTabulka 200 px down")
        << &Parts::spltrTabulka << QPoint(0, 200) << &Parts::pnlTabulka1NTabEd;
}

// A dragged border changes the sizes of areas, never the smallest size of the window: shrunk to
// it, the window clips what no longer fits and keeps its button band in sight.
void TestAppCycle::dragsNeverRaiseTheWindowsMinimum()
{
    QFETCH(SplitterOf, splitter);
    QFETCH(QPoint, drag);
    QFETCH(PanelOf, resizedArea);

    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1)};
    showEveryArea(form);
    const TfrmTable::Parts parts = form.parts();
    const QSize smallest = form.minimumSize();
    TPanel* area = parts.*resizedArea;
    const QSize areaBefore = area->size();
    dragBar(parts.*splitter, QPoint(1, 1), drag);
    QVERIFY(area->size() != areaBefore);
    QCOMPARE(form.minimumSize(), smallest);

    form.resize(smallest);
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), smallest);
    QCOMPARE(parts.Panel4->geometry().bottom(), form.rect().bottom());
}

// The button keeps its place as the window shrinks, and the smallest window still shows it
// whole.
void TestAppCycle::smallestWindowShowsTheWholeButton()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(1, 1);
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), form.minimumSize());
    const TPanel* buttonBand = form.parts().Panel4;
    const QPushButton* button = form.parts().Button3;
    QCOMPARE(button->pos(), QPoint(427, 9));
    QVERIFY(buttonBand->contentsRect().contains(button->geometry()));
    QVERIFY(form.rect().contains(buttonBand->geometry()));
}

// --transcript. Two cycles and a step back: after each key the transcript holds the boxes that key
// opened, in order, then what the window shows; the boxes still open beneath it.
void TestAppCycle::transcriptFollowsTheWindowAndItsBoxes()
{
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes answered(boxes);
    TfrmTable window(testedProgram(), {}, nullptr, 7);
    window.show();
    TranscriptFile file;
    QVERIFY(file.stream());
    {
        Transcript transcript(window, file.stream());
        transcript.writeWindow();
        QStringList expected = expectedLines(window);
        for (int press = 1; press <= 14; ++press) {
            const qsizetype boxesBefore = boxes.shown.size();
            if (press == 10)
                window.stepBack();
            else
                window.Button3Click();
            for (qsizetype box = boxesBefore; box < boxes.shown.size(); ++box)
                expected << QStringLiteral("box: ") +
                                QString(boxes.shown[box])
                                    .replace(QRegularExpression("\r\n|\r|\n"), "\\n");
            expected << expectedLines(window);
            QCOMPARE(file.lines(), expected);
        }
        QVERIFY(boxes.shown.size() >= 4);
    }
    // Gone, the transcript writes nothing more and gives the boxes back to those beneath it:
    // the next cycle's step 4 opens its boxes there.
    const qsizetype written = file.lines().size();
    const qsizetype boxesBefore = boxes.shown.size();
    while (window.place().lastStep != 4)
        window.Button3Click();
    QVERIFY(boxes.shown.size() > boxesBefore);
    QCOMPARE(file.lines().size(), written);
}

// A run of the law window ends with its counts and the line on their fit, as the window shows
// them.
void TestAppCycle::transcriptTellsWhatTheLawWindowCounted()
{
    TfrmTable window(testedProgram(), {}, nullptr, 7);
    TranscriptFile file;
    QVERIFY(file.stream());
    Transcript transcript(window, file.stream());
    window.showLaw();
    auto* law = window.findChild<LawWindow*>();
    QVERIFY(law);
    law->parts().cyclesBox->setValue(200);
    QSignalSpy finished(law, &LawWindow::finished);
    law->start();
    QVERIFY(finished.wait());

    QStringList copies;
    long long pool = 0;
    for (const long long count : law->experiment().observedCopies()) {
        copies << QString::number(count);
        pool += count;
    }
    QCOMPARE(pool, 200 * law->experiment().poolSize());
    QCOMPARE(file.lines(),
             QStringList({QStringLiteral("law: 200 cycles, copies by rank ") + copies.join(' '),
                          QStringLiteral("law: ") + law->parts().fitLine->text()}));
}

BRINDEL_PROGRAM_TEST_MAIN(TestAppCycle)
#include "tst_appcycle.moc"
