// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnsweringDialogBoxes.h"
#include "AppSnapshot.h"
#include "BorderSplitter.h"
#include "BrindelTestMain.h"
#include "ScriptedDialogBoxes.h"
#include "TPanel.h"
#include "TestRandom.h"

#include <QLocale>

#include <QTest>

namespace {

using Rows = QList<QList<double>>;

const Rows inputPopulation{{4, 6}, {6, 8}, {8, 2}, {2, 3}, {9, 3}, {2, 2}, {5, 3}, {5, 2}};
const Rows sortedPopulation{{2, 2}, {2, 3}, {5, 2}, {5, 3}, {8, 2}, {4, 6}, {9, 3}, {6, 8}};

// The draws of the four tournaments: the first contestant, then three opponents.
// Tournament 1: contestant 4 loses to opponent 1; tournament 2: all four draws equal.
// Without replacement the population shrinks: 8, 7, 6 and 5 rows to draw from.
const std::initializer_list<int> tournamentDraws{4, 7, 1, 8, 3, 3, 3, 3, 6, 2, 5, 6, 5, 5, 4, 5};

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

ChartView fitnessChart(const QString& caption, const Rows& rows)
{
    const QList<double> fitness = fitnessOf(rows);
    const auto [low, high] = std::minmax_element(fitness.begin(), fitness.end());
    return {caption,
            1.0 - 5,
            double(rows.size()) + 5,
            *low - 5,
            *high + 5,
            "Index jedince",
            "Hodnoty fitness funkce",
            fitness,
            vectorTable("Hodnoty fitness funkce", fitness, ".jedinec")};
}

const QString populationCaption = QStringLiteral(
    "Graf fitness funkce - průměrná hodnota fitness všech jedinců počáteční populace=8,75");
const QString poolCaption = QStringLiteral(
    "Graf fitness funkce - průměrná hodnota fitness všech jedinců populace k páření=");

// What the scripted draws select.
bool withoutReplacement()
{
    return TestedWithoutReplacement();
}

Rows matingPool()
{
    return withoutReplacement() ? Rows{{2, 2}, {5, 3}, {5, 2}, {9, 3}}
                                : Rows{{2, 2}, {5, 2}, {2, 3}, {5, 3}};
}

Rows populationLeft()
{
    return withoutReplacement() ? Rows{{2, 3}, {8, 2}, {4, 6}, {6, 8}} : sortedPopulation;
}

QString poolMean()
{
    return withoutReplacement() ? QStringLiteral("7,75") : QStringLiteral("6");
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

} // namespace

class TestAppCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startUpShowsOnlyTheDescriptionAndTheButton();
    void wholeCycleShowsEveryStep();
    void eighthPressEqualsTheFirst();
    void everyTournamentWonByTheFirstRow();
    void numberTextsFollowTheRegionalSettings_data();
    void numberTextsFollowTheRegionalSettings();
    void layoutKeepsItsSizesWhenAreasHideAndTheWindowGrows();
    void splitterBesideHiddenAreasDoesNothing();
    void dockedChartsKeepTheirMinimum_data();
    void dockedChartsKeepTheirMinimum();
    void dragsNeverRaiseTheWindowsMinimum_data();
    void dragsNeverRaiseTheWindowsMinimum();
    void smallestWindowShowsTheWholeButton();
};

void TestAppCycle::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestAppCycle::startUpShowsOnlyTheDescriptionAndTheButton()
{
    TfrmTable form(TestedProgram(), std::make_unique<ScriptedRandom>(std::initializer_list<int>{}));
    const WindowView view = viewOf(form);
    QCOMPARE(form.windowTitle(),
             withoutReplacement()
                 ? QString("Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová "
                           "selekce")
                 : QString("Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová "
                           "selekce"));
    QCOMPARE(view.description,
             withoutReplacement()
                 ? QString("Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez "
                           "substituce - stiskni tlačítko přehrát.")
                 : QString("Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se "
                           "substitucí - stiskni tlačítko přehrát."));
    QCOMPARE(view.caption, QString("Přehrát"));
    QVERIFY(!view.tableArea);
    QVERIFY(!view.chartArea);
    QCOMPARE(form.State().StepNo, 1);
    QCOMPARE(form.State().m, 8);
    QCOMPARE(form.State().mMp, 4);
    QCOMPARE(form.State().k, 4);
    QVERIFY(form.State().ChartWin1->isHidden());
    QVERIFY(form.State().ChartWin2->isHidden());
    QCOMPARE(form.size(), QSize(951, 580));
}

void TestAppCycle::wholeCycleShowsEveryStep()
{
    auto* draws = new ScriptedRandom(tournamentDraws);
    TfrmTable form{TestedProgram(), std::unique_ptr<RandomSource>(draws)};
    ScriptedDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);

    // Step 1: the input population.
    form.Button3Click();
    WindowView view = viewOf(form);
    QCOMPARE(view.description,
             QString("Vstupy algoritmu \"TournamentSelect_%1\" => Vstupní populace XPop (viz "
                     "tabulka 1); m = 8; mMp = 4; k = 4")
                 .arg(withoutReplacement() ? "w" : "r"));
    QCOMPARE(view.caption, QString("Další krok"));
    QVERIFY(view.tableArea && !view.table2 && !view.chartArea);
    QCOMPARE(view.table1View, matrixTable(inputPopulation, "jedinec"));
    QVERIFY(form.State().ChartWin1->isHidden());

    // Step 2: the fitness of the population.
    form.Button3Click();
    view = viewOf(form);
    QCOMPARE(view.description,
             QString("Hodnoty fitness funkce u vstupní populace : f(X1,X2)=X1+X2; minimum fitness "
                     "funkce=4; maximum fitness funkce=14;"));
    QVERIFY(view.tableArea && !view.table2 && view.chartArea && !view.chart2);
    QCOMPARE(view.table1View, matrixTable(inputPopulation, "jedinec"));
    QCOMPARE(view.chart1View, fitnessChart(populationCaption, inputPopulation));
    QCOMPARE(form.State().FitnessMean, 8.75);

    // Step 3: the population sorted by fitness.
    form.Button3Click();
    view = viewOf(form);
    QCOMPARE(view.description, QString("Setříděná populace na základě účelové funkce - viz tab. "
                                       "1;(algoritmus - řádek 3)"));
    QVERIFY(view.tableArea && !view.table2 && view.chartArea && !view.chart2);
    QCOMPARE(view.table1View, matrixTable(sortedPopulation, "jedinec"));
    QCOMPARE(view.chart1View, fitnessChart(populationCaption, sortedPopulation));
    const ChartView populationChart = view.chart1View;

    // Step 4: the tournaments, with what table 2 shows while each box is open.
    const TableView opponents{
        {"Soupeři"}, {"1.soupeř", "2.soupeř", "3.soupeř"}, {{"7.000", "1.000", "8.000"}}};
    const TableView winners = vectorTable("Vítězové", {1, 3, 2, 4}, ".jedinec");
    boxes.expectMessage(firstTournamentMessage, [&] {
        const WindowView open = viewOf(form);
        QCOMPARE(open.description, QString("Indexy soupeřů;(algoritmus - řádek 6 a 7)"));
        QVERIFY(open.table2);
        QCOMPARE(open.table2View, opponents);
        QCOMPARE(open.table1View, matrixTable(sortedPopulation, "jedinec"));
    });
    boxes.expectMessage(winnersMessage, [&] {
        const WindowView open = viewOf(form);
        QCOMPARE(open.description,
                 QString("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"));
        QCOMPARE(open.table2View, winners);
    });
    if (withoutReplacement())
        boxes.expectMessage(explanation, [&] { QCOMPARE(viewOf(form).table2View, winners); });
    form.Button3Click();
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
    QVERIFY2(draws->problems.isEmpty(), qPrintable(draws->problems.join('\n')));
    QVERIFY(draws->allUsed());
    QCOMPARE(draws->reseeds, 1);
    view = viewOf(form);
    QVERIFY(view.tableArea && view.table2 && view.chartArea && !view.chart2);
    QCOMPARE(view.table1View, matrixTable(sortedPopulation, "jedinec")); // not refreshed yet
    QCOMPARE(view.table2View, winners);
    QCOMPARE(form.State().Opponents->GetListLength(), 3);

    // Step 5: the mating pool beside what is left of the population.
    form.Button3Click();
    view = viewOf(form);
    QCOMPARE(view.description,
             withoutReplacement()
                 ? QString("Vítězové zápasů vybraní z počáteční populace do populace k páření - "
                           "jedinci se neopakují;(algoritmus - řádek 10)")
                 : QString("Vítězové zápasů vybraní z počáteční populace do populace k "
                           "páření;(algoritmus - řádek 10)"));
    QVERIFY(view.tableArea && view.table2 && view.chartArea && !view.chart2);
    QCOMPARE(view.table2View, matrixTable(matingPool(), "jedinec k páření"));
    QCOMPARE(view.table1View, matrixTable(populationLeft(), "jedinec"));

    // Step 6: the fitness of the mating pool; the upper chart stays as it was.
    form.Button3Click();
    view = viewOf(form);
    QCOMPARE(view.description, QString("Fitness hodnoty prvku populace k páření"));
    QVERIFY(view.tableArea && view.table2 && view.chartArea && view.chart2);
    QCOMPARE(view.chart2View, fitnessChart(poolCaption + poolMean(), matingPool()));
    QCOMPARE(view.table2View,
             vectorTable("Hodnoty fitness funkce", fitnessOf(matingPool()), ".jedinec"));
    QCOMPARE(view.chart1View, populationChart);
    QCOMPARE(form.State().IndexVect->GetListLength(), 4);
    QCOMPARE(form.State().IndexVect->GetListItem(4), 4.0);
    QCOMPARE(form.State().FitnessVect->GetListLength(), 4);

    // The seventh press resets the window and runs no step.
    form.Button3Click();
    view = viewOf(form);
    QCOMPARE(view.description, QString("Stiskni tlačítko přehrát."));
    QCOMPARE(view.caption, QString("Přehrát"));
    QVERIFY(!view.tableArea && !view.chartArea);
    QCOMPARE(form.State().StepNo, 1);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

void TestAppCycle::eighthPressEqualsTheFirst()
{
    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(7)};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);

    QList<WindowView> firstCycle;
    for (int press = 1; press <= 7; ++press) {
        form.Button3Click();
        firstCycle.append(visiblePart(viewOf(form)));
    }
    // Steps 1 to 3 of the next cycle show the same, also where step 4 shrank the population.
    for (int press = 1; press <= 3; ++press) {
        form.Button3Click();
        QCOMPARE(visiblePart(viewOf(form)), firstCycle[press - 1]);
    }
    QCOMPARE(form.State().XPop->GetListLength(), 8);
    QCOMPARE(boxes.shown.size(), withoutReplacement() ? 3 : 2);
}

void TestAppCycle::everyTournamentWonByTheFirstRow()
{
    auto* draws = new ScriptedRandom({5, 1, 8, 2, 1, 7, 7, 3, 2, 5, 1, 4, 3, 5, 1, 2});
    TfrmTable form{TestedProgram(), std::unique_ptr<RandomSource>(draws)};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    for (int press = 1; press <= 6; ++press)
        form.Button3Click();
    QVERIFY2(draws->problems.isEmpty(), qPrintable(draws->problems.join('\n')));

    QCOMPARE(
        viewOf(*control<TNTabEd>(form, "NTabEdTabulka2")),
        vectorTable("Hodnoty fitness funkce",
                    withoutReplacement() ? QList<double>{4, 5, 7, 8} : QList<double>{4, 4, 4, 4},
                    ".jedinec"));
    QCOMPARE(control<QLabel>(*form.State().ChartWin2, "Label1")->text(),
             poolCaption + (withoutReplacement() ? QString("6") : QString("4")));
    QCOMPARE(
        viewOf(*control<TNTabEd>(form, "NTabEdTabulka1")),
        matrixTable(withoutReplacement() ? Rows{{8, 2}, {4, 6}, {9, 3}, {6, 8}} : sortedPopulation,
                    "jedinec"));
    for (int tournament = 1; tournament <= 4; ++tournament)
        QCOMPARE(form.State().Winners->GetListItem(tournament), 1.0);
    if (withoutReplacement()) {
        QCOMPARE(boxes.shown.size(), 3);
        QVERIFY(
            boxes.shown[2].contains("\r\nbyl odstraněn 1. jedinec z populace XPop o 8 jedincích"));
        QVERIFY(
            boxes.shown[2].contains("\r\nbyl odstraněn 1. jedinec z populace XPop ze zbývajících"));
    }
}

void TestAppCycle::numberTextsFollowTheRegionalSettings_data()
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

void TestAppCycle::numberTextsFollowTheRegionalSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, mean);

    const QLocale previous;
    QLocale::setDefault(locale);
    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(1)};
    form.Button3Click();
    form.Button3Click();
    QLocale::setDefault(previous);

    QVERIFY(
        control<QLabel>(*form.State().ChartWin1, "Label1")->text().endsWith("populace=" + mean));
    QVERIFY(control<QLabel>(form, "lblPopis")
                ->text()
                .endsWith("minimum fitness funkce=4; maximum fitness funkce=14;"));
    QCOMPARE(control<TNTabEd>(*form.State().ChartWin1, "NTabEd1")->CellText(1, 1),
             QString("10.000")); // always a point
}

void TestAppCycle::layoutKeepsItsSizesWhenAreasHideAndTheWindowGrows()
{
    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(1)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Button3Click(); // tables shown, table 2 and the charts hidden
    QCoreApplication::processEvents();

    QCOMPARE(control<TPanel>(form, "pnlPopisLabel")->geometry(), QRect(0, 0, 951, 49));
    QCOMPARE(control<QLabel>(form, "lblPopis")->size(), QSize(949, 47));
    QCOMPARE(control<TPanel>(form, "Panel4")->geometry(), QRect(0, 539, 951, 41));
    QCOMPARE(control<QPushButton>(form, "Button3")->geometry(), QRect(427, 9, 145, 25));
    QCOMPARE(control<TPanel>(form, "pnlTabulkaNTabEd")->geometry(), QRect(0, 49, 545, 490));
    QCOMPARE(control<TPanel>(form, "pnlTabulka1NTabEd")->height(), 254);

    form.Button3Click();
    form.Button3Click();
    control<TPanel>(form, "pnlTabulka2NTabEd")->show();
    control<TPanel>(form, "pnlChart2")->show();
    QCoreApplication::processEvents();
    QCOMPARE(control<TPanel>(form, "pnlGrafChart")->geometry(), QRect(548, 49, 403, 490));
    QCOMPARE(control<TPanel>(form, "pnlChart1")->height(), 256);
    QCOMPARE(control<TPanel>(form, "pnlChart2")->height(), 229);
    QCOMPARE(control<TPanel>(form, "pnlTabulka2NTabEd")->height(), 231);
    QCOMPARE(form.State().ChartWin1->geometry(), control<TPanel>(form, "Chart1")->contentsRect());

    // Growing the window: the areas that fill the rest take the change, the others keep theirs.
    form.resize(1200, 700);
    QCoreApplication::processEvents();
    QCOMPARE(control<TPanel>(form, "pnlTabulkaNTabEd")->width(), 545);
    QCOMPARE(control<TPanel>(form, "pnlGrafChart")->width(), 1200 - 548);
    QCOMPARE(control<TPanel>(form, "pnlTabulka1NTabEd")->height(), 254);
    QCOMPARE(control<TPanel>(form, "pnlTabulka2NTabEd")->height(), 700 - 90 - 2 - 254 - 3);
    QCOMPARE(control<QPushButton>(form, "Button3")->pos(), QPoint(427, 9));

    // Dragging a splitter moves the border between its neighbours.
    const QPoint grip(1, 100);
    dragBar(control<BorderSplitter>(form, "Splitter3"), grip, QPoint(60, 0));
    QCOMPARE(control<TPanel>(form, "pnlTabulkaNTabEd")->width(), 605);
    QCOMPARE(control<TPanel>(form, "pnlGrafChart")->width(), 1200 - 608);

    // Hiding the chart area or table 2 hands their space to nobody.
    control<TPanel>(form, "pnlGrafChart")->hide();
    control<TPanel>(form, "pnlTabulka2NTabEd")->hide();
    QCoreApplication::processEvents();
    QCOMPARE(control<TPanel>(form, "pnlTabulkaNTabEd")->width(), 605);
    QCOMPARE(control<TPanel>(form, "pnlTabulka1NTabEd")->height(), 254);
}

void TestAppCycle::splitterBesideHiddenAreasDoesNothing()
{
    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(1)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* splitter = control<BorderSplitter>(form, "Splitter3");
    const QPoint grip(1, 100);
    dragBar(splitter, grip, QPoint(299, 0));

    form.Button3Click();
    QCoreApplication::processEvents();
    QCOMPARE(control<TPanel>(form, "pnlTabulkaNTabEd")->width(), 545);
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

    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(1)};
    showEveryArea(form);
    form.resize(windowSize);
    dragBar(control<BorderSplitter>(form, "Splitter2"), QPoint(100, 1), QPoint(0, splitter2Drag));

    for (const char* hostName : {"Chart1", "Chart2"}) {
        auto* host = control<TPanel>(form, hostName);
        auto* window = host->findChild<TfrmRChart*>();
        QVERIFY(window->isVisible());
        const QSize chart = control<TRChart>(*window, "ExportChart")->size();
        QVERIFY2(chart.width() >= 140 && chart.height() >= 80,
                 qPrintable(QStringLiteral("%1: chart %2 x %3")
                                .arg(hostName)
                                .arg(chart.width())
                                .arg(chart.height())));
        // The window fills its host; the table stays in sight at the bottom, at its designed
        // height where the host has room for it, and the chart above it is clipped.
        const QRect room = host->contentsRect();
        QCOMPARE(window->geometry(), room);
        auto* table = control<TPanel>(*window, "Panel3");
        const QRect tableInHost(table->mapTo(host, QPoint(0, 0)), table->size());
        QVERIFY2(room.contains(tableInHost), hostName);
        const int roomForTable = room.height() - 36 - 2 - 1 - 2;
        QCOMPARE(table->height(), std::min(71, roomForTable));
    }
    // A smaller host clips the window rather than growing the areas around it.
    QCOMPARE(form.size(), windowSize);
}

void TestAppCycle::dragsNeverRaiseTheWindowsMinimum_data()
{
    QTest::addColumn<QString>("splitter");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QString>("resizedArea");

    QTest::newRow("Splitter2 130 px down") << "Splitter2" << QPoint(0, 130) << "pnlChart1";
    QTest::newRow("Splitter3 far right") << "Splitter3" << QPoint(2000, 0) << "pnlTabulkaNTabEd";
    QTest::newRow("spltrTabulka 200 px down")
        << "spltrTabulka" << QPoint(0, 200) << "pnlTabulka1NTabEd";
}

// A dragged border changes the sizes of areas, never the smallest size of the window: shrunk to
// it, the window clips what no longer fits and keeps its button band in sight.
void TestAppCycle::dragsNeverRaiseTheWindowsMinimum()
{
    QFETCH(QString, splitter);
    QFETCH(QPoint, drag);
    QFETCH(QString, resizedArea);

    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(1)};
    showEveryArea(form);
    const QSize smallest = form.minimumSize();
    auto* area = control<TPanel>(form, qPrintable(resizedArea));
    const QSize areaBefore = area->size();
    dragBar(control<BorderSplitter>(form, qPrintable(splitter)), QPoint(1, 1), drag);
    QVERIFY(area->size() != areaBefore);
    QCOMPARE(form.minimumSize(), smallest);

    form.resize(smallest);
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), smallest);
    auto* buttonBand = control<TPanel>(form, "Panel4");
    QCOMPARE(buttonBand->geometry().bottom(), form.rect().bottom());
}

// The button keeps its place as the window shrinks, and the smallest window still shows it
// whole.
void TestAppCycle::smallestWindowShowsTheWholeButton()
{
    TfrmTable form{TestedProgram(), std::make_unique<SeededRandom>(1)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(1, 1);
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), form.minimumSize());
    auto* buttonBand = control<TPanel>(form, "Panel4");
    auto* button = control<QPushButton>(form, "Button3");
    QCOMPARE(button->pos(), QPoint(427, 9));
    QVERIFY(buttonBand->contentsRect().contains(button->geometry()));
    QVERIFY(form.rect().contains(buttonBand->geometry()));
}

BRINDEL_PROGRAM_TEST_MAIN(TestAppCycle)
#include "tst_appcycle.moc"
