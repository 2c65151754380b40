// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/DemoSteps.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/RecordingView.h"
#include "tests/support/ScriptedDialogBoxes.h"
#include "tests/support/TestRandom.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using Area = DemoView::Area;

namespace {

using Rows = QList<QList<double>>;

const Rows inputPopulation{{4, 6}, {6, 8}, {8, 2}, {2, 3}, {9, 3}, {2, 2}, {5, 3}, {5, 2}};
const Rows sortedPopulation{{2, 2}, {2, 3}, {5, 2}, {5, 3}, {8, 2}, {4, 6}, {9, 3}, {6, 8}};

// The draws of the four tournaments: the first contestant, then three opponents.
// Tournament 1: contestant 4 loses to opponent 1; tournament 2: all four draws equal.
// Without replacement the population shrinks: 8, 7, 6 and 5 rows to draw from.
const std::vector<int> tournamentDraws{4, 7, 1, 8, 3, 3, 3, 3, 6, 2, 5, 6, 5, 5, 4, 5};

const ProgramVariant& program(const QString& name)
{
    return name == "w" ? TournamentSelect_w() : TournamentSelect_r();
}

QString cell(double value)
{
    return QString::number(value, 'f', 3);
}

TableView matrixTable(const Rows& rows, const QString& title)
{
    TableView view{{}, {"X1", "X2"}, {}};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        view.rowNames.append(QString::number(row + 1) + ". " + title);
        view.cells.append({cell(rows[row][0]), cell(rows[row][1])});
    }
    return view;
}

TableView vectorTable(const QString& title, const QList<double>& values, const QString& suffix)
{
    TableView view{{title}, {}, {{}}};
    for (qsizetype i = 0; i < values.size(); ++i) {
        view.columnNames.append(QString::number(i + 1) + suffix);
        view.cells[0].append(cell(values[i]));
    }
    return view;
}

QList<double> fitnessOf(const Rows& rows)
{
    QList<double> fitness;
    for (const auto& row : rows)
        fitness.append(row[0] + row[1]);
    return fitness;
}

QList<double> numbered(qsizetype count)
{
    QList<double> numbers;
    for (qsizetype i = 1; i <= count; ++i)
        numbers.append(double(i));
    return numbers;
}

// The fitness chart of `rows`, drawn anew by the step that fills it (redraws), with its table
// and the program's header column.
RecordedChart fitnessChart(const ProgramVariant& variant, const QString& caption, const Rows& rows,
                           int redraws)
{
    const QList<double> fitness = fitnessOf(rows);
    const QString title = QStringLiteral("Hodnoty fitness funkce");
    const TMyRealVect::HeaderColumnWidth rule = variant.vectorHeaderColumn;
    return {true,
            20,
            30,
            1.0,
            "Index jedince",
            title,
            numbered(rows.size()),
            fitness,
            vectorTable(title, fitness, ".jedinec"),
            rule.perCharacter * int(title.size()) + rule.extra,
            caption,
            redraws};
}

const QString populationCaption = QStringLiteral(
    "Graf fitness funkce - průměrná hodnota fitness všech jedinců počáteční populace=8,75");
const QString poolCaption = QStringLiteral(
    "Graf fitness funkce - průměrná hodnota fitness všech jedinců populace k páření=");

// What the scripted draws select.
Rows matingPool(bool withoutReplacement)
{
    return withoutReplacement ? Rows{{2, 2}, {5, 3}, {5, 2}, {9, 3}}
                              : Rows{{2, 2}, {5, 2}, {2, 3}, {5, 3}};
}

Rows populationLeft(bool withoutReplacement)
{
    return withoutReplacement ? Rows{{2, 3}, {8, 2}, {4, 6}, {6, 8}} : sortedPopulation;
}

const QString firstTournamentMessage =
    QStringLiteral("Jako první zápasník byl vybrán jedinec s indexem: 4, a indexy jeho soupeřů "
                   "nyní vidíte v tabulce 2.");
const QString winnersMessage = QStringLiteral("V tabulce 2 jsou zobrazeny vítězové všech turnajů.");
const QString explanation = QStringLiteral(
    "Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první iteraci\r\n"
    "byl odstraněn 1. jedinec z populace XPop o 8 jedincích, v další iteraci \r\n"
    "byl odstraněn 3. jedinec z populace XPop ze zbývajících \r\n"
    "7 jedinců populace XPop (jeden jedinec byl odstraněn) atd. ");

// A demonstration shown by a recording, with the scripted draws.
struct RecordedDemo
{
    explicit RecordedDemo(const ProgramVariant& variant,
                          const std::vector<int>& draws = tournamentDraws)
        : random(new ScriptedRandom(draws))
        , steps(variant, view, std::unique_ptr<RandomSource>(random))
    {
    }
    // Runs the steps of the cycle up to `last`, as presses of the button do.
    void runThrough(int last)
    {
        while (steps.stepNo() <= last) {
            steps.runStep();
            steps.advance();
        }
    }

    RecordingView view;
    ScriptedRandom* random;
    DemoSteps steps;
};

using Areas = QList<Area>;

// What the window shows after a press, as far as the steps tell it.
struct Screen
{
    QString description;
    bool tables, table2, charts, chart2;
    TableView table1View, table2View;
    RecordedChart chart1, chart2View;
    bool operator==(const Screen&) const = default;
};

// What is in sight: contents of hidden areas do not count. Before the first step the window
// shows the program's initial description, which no step tells.
Screen screenOf(const RecordingView& view, const ProgramVariant& variant)
{
    Screen screen{view.descriptions.isEmpty() ? variant.initialDescription()
                                              : view.descriptions.last(),
                  view.visible(Area::Tables),
                  view.visible(Area::Tables) && view.visible(Area::Table2),
                  view.visible(Area::Charts),
                  view.visible(Area::Charts) && view.visible(Area::Chart2),
                  view.tableView(1),
                  view.tableView(2),
                  view.chart(1),
                  view.chart(2)};
    if (!screen.tables)
        screen.table1View = {};
    if (!screen.table2)
        screen.table2View = {};
    if (!screen.charts)
        screen.chart1 = {};
    if (!screen.chart2)
        screen.chart2View = {};
    return screen;
}

char* toString(const Screen& screen)
{
    return qstrdup(qPrintable(screen.description));
}

// One press of the button, as the window makes it.
void press(DemoSteps& steps)
{
    if (steps.stepNo() > 6)
        steps.reset();
    steps.runStep();
    steps.advance();
}

} // namespace

Q_DECLARE_METATYPE(Areas)
Q_DECLARE_METATYPE(RecordedChart)

class TestDemoSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepShowsItsResult_data();
    void everyStepShowsItsResult();
    void tournamentsPauseAtTheirBoxes_data();
    void tournamentsPauseAtTheirBoxes();
    void everyTournamentWonByTheFirstRow_data();
    void everyTournamentWonByTheFirstRow();
    void resetHidesTheAreasAndTheNextCycleRepeats_data();
    void resetHidesTheAreasAndTheNextCycleRepeats();
    void numberTextsFollowTheRegionalSettings_data();
    void numberTextsFollowTheRegionalSettings();
    void lessonDrawsAreTheSameEverywhere_data();
    void lessonDrawsAreTheSameEverywhere();
    void sameLessonSameCycles();
    void stepBackShowsThePreviousScreen_data();
    void stepBackShowsThePreviousScreen();
    void stepBackOntoTheTournamentsShowsTheirBoxes();
    void nothingBeforeTheStart();
};

void TestDemoSteps::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestDemoSteps::everyStepShowsItsResult_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("described");
    QTest::addColumn<Areas>("shown");
    QTest::addColumn<TableView>("table1");
    QTest::addColumn<TableView>("table2");
    QTest::addColumn<RecordedChart>("chart1");
    QTest::addColumn<RecordedChart>("chart2");

    for (const QString name : {"w", "r"}) {
        const ProgramVariant& variant = program(name);
        const bool without = variant.winnersLeavePopulation;
        const RecordedChart populationChart =
            fitnessChart(variant, populationCaption, sortedPopulation, 1);
        const TableView winners = vectorTable("Vítězové", {1, 3, 2, 4}, ".jedinec");
        const auto row = [&](int step) -> QTestData& {
            return QTest::addRow("Brindel_%s step %d", qPrintable(name), step) << name << step;
        };
        row(1) << QStringList{"Vstupy algoritmu \"TournamentSelect_" + name +
                              "\" => Vstupní populace XPop (viz tabulka 1); m = 8; mMp = 4; k = 4"}
               << Areas{Area::Tables} << matrixTable(inputPopulation, "jedinec") << TableView{}
               << RecordedChart{} << RecordedChart{};
        row(2) << QStringList{"Hodnoty fitness funkce u vstupní populace : f(X1,X2)=X1+X2; "
                              "minimum fitness funkce=4; maximum fitness funkce=14;"}
               << Areas{Area::Tables, Area::Charts} << matrixTable(inputPopulation, "jedinec")
               << TableView{} << fitnessChart(variant, populationCaption, inputPopulation, 1)
               << RecordedChart{};
        row(3) << QStringList{"Setříděná populace na základě účelové funkce - viz tab. "
                              "1;(algoritmus - řádek 3)"}
               << Areas{Area::Tables, Area::Charts} << matrixTable(sortedPopulation, "jedinec")
               << TableView{} << populationChart << RecordedChart{};
        // Table 1 is not refreshed by the tournaments.
        row(4) << QStringList{"Indexy soupeřů;(algoritmus - řádek 6 a 7)",
                              "Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"}
               << Areas{Area::Tables, Area::Table2, Area::Charts}
               << matrixTable(sortedPopulation, "jedinec") << winners << populationChart
               << RecordedChart{};
        row(5) << QStringList{without ? "Vítězové zápasů vybraní z počáteční populace do populace "
                                        "k páření - jedinci se neopakují;(algoritmus - řádek 10)"
                                      : "Vítězové zápasů vybraní z počáteční populace do populace "
                                        "k páření;(algoritmus - řádek 10)"}
               << Areas{Area::Tables, Area::Table2, Area::Charts}
               << matrixTable(populationLeft(without), "jedinec")
               << matrixTable(matingPool(without), "jedinec k páření") << populationChart
               << RecordedChart{};
        // The upper chart stays as step 3 drew it.
        row(6) << QStringList{"Fitness hodnoty prvku populace k páření"}
               << Areas{Area::Tables, Area::Table2, Area::Charts, Area::Chart2}
               << matrixTable(populationLeft(without), "jedinec")
               << vectorTable("Hodnoty fitness funkce", fitnessOf(matingPool(without)), ".jedinec")
               << populationChart
               << fitnessChart(variant, poolCaption + (without ? "7,75" : "6"), matingPool(without),
                               0);
    }
}

void TestDemoSteps::everyStepShowsItsResult()
{
    QFETCH(QString, programName);
    QFETCH(int, step);
    QFETCH(QStringList, described);
    QFETCH(Areas, shown);
    QFETCH(TableView, table1);
    QFETCH(TableView, table2);
    QFETCH(RecordedChart, chart1);
    QFETCH(RecordedChart, chart2);

    RecordedDemo demo(program(programName));
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    demo.runThrough(step - 1);
    demo.view.descriptions.clear();
    demo.runThrough(step);

    QCOMPARE(demo.view.descriptions, described);
    for (const Area area : {Area::Tables, Area::Table2, Area::Charts, Area::Chart2})
        QVERIFY2(demo.view.visible(area) == shown.contains(area),
                 qPrintable(QString::number(int(area))));
    QCOMPARE(demo.view.tableView(1), table1);
    QCOMPARE(demo.view.tableView(2), table2);
    QCOMPARE(demo.view.chart(1), chart1);
    QCOMPARE(demo.view.chart(2), chart2);
    QCOMPARE(demo.steps.stepNo(), step + 1);
}

void TestDemoSteps::tournamentsPauseAtTheirBoxes_data()
{
    QTest::addColumn<QString>("programName");
    QTest::newRow("Brindel_w") << "w";
    QTest::newRow("Brindel_r") << "r";
}

// The first box opens while the tournaments are under way, with the opponents in table 2; the
// winners' box and, without replacement, the explanation follow once all are held.
void TestDemoSteps::tournamentsPauseAtTheirBoxes()
{
    QFETCH(QString, programName);
    RecordedDemo demo(program(programName));
    ScriptedDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    demo.runThrough(3);

    const TableView opponents{
        {"Soupeři"}, {"1.soupeř", "2.soupeř", "3.soupeř"}, {{"7.000", "1.000", "8.000"}}};
    const TableView winners = vectorTable("Vítězové", {1, 3, 2, 4}, ".jedinec");
    boxes.expectMessage(firstTournamentMessage, [&] {
        QCOMPARE(demo.view.descriptions.last(), "Indexy soupeřů;(algoritmus - řádek 6 a 7)");
        QVERIFY(demo.view.visible(Area::Table2));
        QCOMPARE(demo.view.tableView(2), opponents);
        QCOMPARE(demo.steps.state().MatingPool->IsEmpty(), true);
    });
    boxes.expectMessage(winnersMessage, [&] {
        QCOMPARE(demo.view.descriptions.last(),
                 "Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)");
        QCOMPARE(demo.view.tableView(2), winners);
    });
    if (program(programName).winnersLeavePopulation)
        boxes.expectMessage(explanation, [&] { QCOMPARE(demo.view.tableView(2), winners); });
    demo.runThrough(4);

    QVERIFY_BOXES_AS_SCRIPTED(boxes);
    QVERIFY2(demo.random->problems.isEmpty(), qPrintable(demo.random->problems.join('\n')));
    QVERIFY(demo.random->allUsed());
    QCOMPARE(demo.random->cyclesStarted, 1);
    QCOMPARE(demo.steps.state().Opponents->GetListLength(), 3);
    // The winners' table has the program's header column.
    const TMyRealVect::HeaderColumnWidth rule = program(programName).vectorHeaderColumn;
    QCOMPARE(demo.view.tableContents(2).headerColumnWidth(), rule.perCharacter * 8 + rule.extra);
}

void TestDemoSteps::everyTournamentWonByTheFirstRow_data()
{
    tournamentsPauseAtTheirBoxes_data();
}

void TestDemoSteps::everyTournamentWonByTheFirstRow()
{
    QFETCH(QString, programName);
    const bool without = program(programName).winnersLeavePopulation;
    RecordedDemo demo(program(programName), {5, 1, 8, 2, 1, 7, 7, 3, 2, 5, 1, 4, 3, 5, 1, 2});
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    demo.runThrough(6);
    QVERIFY2(demo.random->problems.isEmpty(), qPrintable(demo.random->problems.join('\n')));

    QCOMPARE(demo.view.tableView(2),
             vectorTable("Hodnoty fitness funkce",
                         without ? QList<double>{4, 5, 7, 8} : QList<double>{4, 4, 4, 4},
                         ".jedinec"));
    QCOMPARE(demo.view.chart(2).caption, poolCaption + (without ? "6" : "4"));
    QCOMPARE(
        demo.view.tableView(1),
        matrixTable(without ? Rows{{8, 2}, {4, 6}, {9, 3}, {6, 8}} : sortedPopulation, "jedinec"));
    for (int tournament = 1; tournament <= 4; ++tournament)
        QCOMPARE(demo.steps.state().Winners->GetListItem(tournament), 1.0);
    QCOMPARE(boxes.shown.size(), without ? 3 : 2);
    if (without) {
        QVERIFY(
            boxes.shown[2].contains("\r\nbyl odstraněn 1. jedinec z populace XPop o 8 jedincích"));
        QVERIFY(
            boxes.shown[2].contains("\r\nbyl odstraněn 1. jedinec z populace XPop ze zbývajících"));
    }
}

void TestDemoSteps::resetHidesTheAreasAndTheNextCycleRepeats_data()
{
    tournamentsPauseAtTheirBoxes_data();
}

// The seventh press runs no step: the areas hide and the cycle starts again; its steps 1 to 3
// show what the first cycle's did, also where step 4 shrank the population.
void TestDemoSteps::resetHidesTheAreasAndTheNextCycleRepeats()
{
    QFETCH(QString, programName);
    RecordedDemo demo(program(programName), std::vector<int>(32, 1));
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    QList<TableView> firstCycle;
    for (int step = 1; step <= 6; ++step) {
        demo.runThrough(step);
        firstCycle.append(demo.view.tableView(1));
    }
    QCOMPARE(demo.steps.stepNo(), 7);

    demo.steps.reset();
    demo.steps.runStep();
    demo.steps.advance();
    QCOMPARE(demo.view.descriptions.last(), "Stiskni tlačítko přehrát.");
    QVERIFY(!demo.view.visible(Area::Tables));
    QVERIFY(!demo.view.visible(Area::Charts));
    QCOMPARE(demo.steps.stepNo(), 1);

    for (int step = 1; step <= 3; ++step) {
        demo.runThrough(step);
        QCOMPARE(demo.view.tableView(1), firstCycle[step - 1]);
    }
    QCOMPARE(demo.steps.state().XPop->GetListLength(), 8);
    QVERIFY(!demo.view.visible(Area::Table2));
    QVERIFY(!demo.view.visible(Area::Chart2));
}

void TestDemoSteps::numberTextsFollowTheRegionalSettings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("mean");

    QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia) << "8,75";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "8.75";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "8,75";
    // Arabic and Persian settings write their own digits, but the texts keep 0-9.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "8\u066B75";
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran) << "8\u066B75";
}

void TestDemoSteps::numberTextsFollowTheRegionalSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, mean);

    const QLocale previous;
    QLocale::setDefault(locale);
    RecordedDemo demo(TournamentSelect_w());
    demo.runThrough(2);
    QLocale::setDefault(previous);

    QVERIFY(demo.view.chart(1).caption.endsWith("populace=" + mean));
    QVERIFY(demo.view.descriptions.last().endsWith(
        "minimum fitness funkce=4; maximum fitness funkce=14;"));
    QCOMPARE(demo.view.chart(1).table.cells[0][0], QString("10.000")); // always a point
}

void TestDemoSteps::lessonDrawsAreTheSameEverywhere_data()
{
    QTest::addColumn<quint64>("lesson");
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("draws");

    // The draws a lesson gives on every platform, from the standard's Mersenne Twister and seed
    // sequence: pinned, so that a student's Windows repeats the teacher's lesson.
    QTest::newRow("lesson 7, cycle 1")
        << quint64(7) << 1 << 8 << QList<int>{3, 3, 7, 1, 1, 5, 7, 7, 6, 6, 3, 8};
    QTest::newRow("lesson 7, cycle 2")
        << quint64(7) << 2 << 8 << QList<int>{4, 6, 4, 1, 1, 8, 2, 2, 6, 7, 1, 4};
    QTest::newRow("lesson 123456 from 5 rows")
        << quint64(123456) << 1 << 5 << QList<int>{1, 5, 3, 5, 4, 2, 4, 4, 2, 5, 5, 4};
}

void TestDemoSteps::lessonDrawsAreTheSameEverywhere()
{
    QFETCH(quint64, lesson);
    QFETCH(int, cycle);
    QFETCH(int, rows);
    QFETCH(QList<int>, draws);

    LessonRandom random;
    random.startCycle(lesson, cycle);
    QList<int> drawn;
    for (qsizetype i = 0; i < draws.size(); ++i)
        drawn.append(random.bounded(rows) + 1);
    QCOMPARE(drawn, draws);
}

// Two runs of the same lesson show the same draws in every cycle, in the same order; the cycles
// of a lesson draw anew.
void TestDemoSteps::sameLessonSameCycles()
{
    const auto twoCycles = [](std::uint64_t lesson) {
        RecordingView view;
        DemoSteps steps(TournamentSelect_r(), view, {}, lesson);
        AnsweringDialogBoxes boxes;
        ScopedDialogBoxes routed(boxes);
        QList<TableView> winners;
        for (int pressed = 1; pressed <= 11; ++pressed) {
            press(steps);
            if (steps.stepNo() == 5)
                winners.append(view.tableView(2));
        }
        return winners;
    };
    const QList<TableView> first = twoCycles(4242);
    QCOMPARE(first.size(), 2);
    QCOMPARE(twoCycles(4242), first);
    QVERIFY(twoCycles(4243) != first);
    QVERIFY(first[0] != first[1]);
}

void TestDemoSteps::stepBackShowsThePreviousScreen_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<int>("presses");

    for (const QString name : {"w", "r"})
        for (int presses = 1; presses <= 9; ++presses)
            QTest::addRow("Brindel_%s after %d presses", qPrintable(name), presses)
                << name << presses;
}

// Backspace shows the screen before the last press again, exactly: the same draws, tables,
// charts and description; pressing again then repeats the same step.
void TestDemoSteps::stepBackShowsThePreviousScreen()
{
    QFETCH(QString, programName);
    QFETCH(int, presses);

    RecordingView view;
    DemoSteps steps(program(programName), view, {}, 31337);
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int pressed = 1; pressed < presses; ++pressed)
        press(steps);
    const ProgramVariant& variant = program(programName);
    const Screen before = screenOf(view, variant);
    const int stepBefore = steps.stepNo();
    press(steps);
    const Screen after = screenOf(view, variant);

    QVERIFY(steps.stepBack());
    QCOMPARE(steps.stepNo(), stepBefore);
    QCOMPARE(screenOf(view, variant), before);
    press(steps);
    QCOMPARE(screenOf(view, variant), after);
}

// Going back onto step 4 shows its boxes again, in the same order, with the same texts.
void TestDemoSteps::stepBackOntoTheTournamentsShowsTheirBoxes()
{
    RecordingView view;
    DemoSteps steps(TournamentSelect_w(), view, {}, 99);
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int pressed = 1; pressed <= 5; ++pressed)
        press(steps);
    const QStringList firstTime = boxes.shown;
    QCOMPARE(firstTime.size(), 3);

    boxes.shown.clear();
    QVERIFY(steps.stepBack());
    QCOMPARE(boxes.shown, firstTime);
    boxes.shown.clear();
    QVERIFY(steps.stepBack());
    QVERIFY(boxes.shown.isEmpty());
}

void TestDemoSteps::nothingBeforeTheStart()
{
    RecordingView view;
    DemoSteps steps(TournamentSelect_w(), view, {}, 5);
    QVERIFY(!steps.stepBack());
    QCOMPARE(steps.stepNo(), 1);
    QVERIFY(view.descriptions.isEmpty());
}

QTEST_GUILESS_MAIN(TestDemoSteps)
#include "tst_demosteps.moc"
