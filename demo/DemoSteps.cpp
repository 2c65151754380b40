// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/DemoSteps.h"

#include "demo/DemoView.h"
#include "demo/FitnessSummary.h"
#include "demo/NumberText.h"
#include "demo/TournamentSelection.h"
#include "containers/DialogBoxes.h"
#include "containers/UnattendedDialogBoxes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {
// The fixed input population, one (X1, X2) per individual.
constexpr std::array<std::array<double, 2>, 8> inputPopulation{
    {{4, 6}, {6, 8}, {8, 2}, {2, 3}, {9, 3}, {2, 2}, {5, 3}, {5, 2}}};

// The sizes the demonstration is shown with: m individuals, mMp tournaments of k contestants.
constexpr int populationSize = 8;
// When winners leave, four tournaments draw from 8, 7, 6 and 5 rows, so each still gets its full
// four contestants.
constexpr int matingPoolSize = 4;
constexpr int tournamentSize = 4;
// Both fitness charts, and the sort, score with the sum X1 + X2.
constexpr int fitnessFunction = 5;

// The input population as a matrix of X1 and X2, one row per individual.
std::unique_ptr<TMyRealMat> inputPopulationMatrix(const TMyStringVect& variableNames,
                                                  const QString& rowTitle)
{
    auto matrix = std::make_unique<TMyRealMat>(2, populationSize, 0.0, rowTitle, variableNames);
    TMatrix& population = matrix->GetMatrix();
    // The matrix counts columns and rows from 1, the array from 0: column 2 of row 3 comes from
    // inputPopulation[2][1], which is 2.
    for (int column = 1; column <= 2; ++column)
        for (int row = 1; row <= populationSize; ++row)
            population.SetElement(column, row, inputPopulation[row - 1][column - 1]);
    return matrix;
}

constexpr int firstTable = 1;
constexpr int secondTable = 2;
constexpr int Chart1 = 1;
constexpr int Chart2 = 2;
} // namespace

// The variant and the view are kept by reference, so both must outlive this object; the random
// source is owned.
DemoSteps::DemoSteps(const ProgramVariant& variant, DemoView& view,
                     std::unique_ptr<RandomSource> randomSource, std::uint64_t lesson)
    : program(variant)
    , view(view)
    , random(randomSource ? std::move(randomSource) : std::make_unique<LessonRandom>())
    , lessonNumber(lesson)
{
    // Starting at 1 lets the first runStep show the input population. After a reset the number is
    // 0, and an advance is needed before anything runs.
    demo.StepNo = 1;
    demo.m = populationSize;
    demo.mMp = matingPoolSize;
    demo.k = tournamentSize;
}

TournamentRules demoTournamentRules(const ProgramVariant& variant)
{
    return {matingPoolSize, tournamentSize, variant.winnersLeavePopulation};
}

// Works on a matrix of its own, apart from any running demonstration. The sums 10, 14, 10, 5, 12,
// 4, 8, 7 come back as 4, 5, 7, 8, 10, 10, 12, 14.
std::vector<double> demoSortedFitness()
{
    TMyStringVect names(0, QString(), QString(), QString());
    names.AddListItem(QStringLiteral("X1"));
    names.AddListItem(QStringLiteral("X2"));
    TObjectiveFunction objective;
    std::vector<double> fitness =
        summarizeFitness(*inputPopulationMatrix(names, QString()), objective, fitnessFunction)
            .values;
    std::sort(fitness.begin(), fitness.end());
    return fitness;
}

// Leaves StepNo as it is; moving on is the caller's task through advance. The steps must run in
// order, since each uses objects that earlier ones put into `demo`: step 2 reads XPop, step 3
// FitnessVect, step 4 VarNames and RowNames, steps 5 and 6 MatingPool.
void DemoSteps::runStep()
{
    switch (demo.StepNo) {
    case 1:
        showInputPopulation();
        break;
    case 2:
        showPopulationFitness();
        break;
    case 3:
        sortPopulation();
        break;
    case 4:
        runTournaments();
        break;
    case 5:
        showMatingPool();
        break;
    case 6:
        showMatingPoolFitness();
        break;
    default:
        break;
    }
}

void DemoSteps::reset()
{
    demo.StepNo = 0;
    // The new number also changes the seed of step 4, so the next cycle starts its own sequence of
    // draws. The objects in `demo` stay until the steps replace them.
    ++cycleNumber;
    view.describe(tr("Stiskni tlačítko přehrát."));
    view.setAreaVisible(DemoView::Area::Tables, false);
    view.setAreaVisible(DemoView::Area::Charts, false);
}

bool DemoSteps::stepBack()
{
    // StepNo names the step to run next, so the last one run is one lower. At StepNo 4, step 3 was
    // the last and steps 1 and 2 are replayed, leaving StepNo at 3. At 0 or 1 in a later cycle,
    // all six steps of the previous cycle are replayed.
    const int lastStep = demo.StepNo - 1;
    if (lastStep > 0)
        showAgain(cycleNumber, lastStep - 1);
    else if (cycleNumber > 1)
        showAgain(cycleNumber - 1, 6);
    else
        return false;
    return true;
}

// The steps are run again from the start of the cycle, with the same draws; only the last one
// shows its boxes.
void DemoSteps::showAgain(int cycle, int lastStep)
{
    // Declared before `quiet`, which is built on it, so that it is destroyed after it.
    UnattendedDialogBoxes unseen;
    std::optional<ScopedDialogBoxes> quiet(std::in_place, unseen);
    view.setAreaVisible(DemoView::Area::Tables, false);
    view.setAreaVisible(DemoView::Area::Charts, false);
    // Must be set before the replay, because runTournaments seeds its draws with it.
    cycleNumber = cycle;
    if (cycle == 1)
        view.describe(program.initialDescription());
    else
        view.describe(tr("Stiskni tlačítko přehrát."));
    // StepNo itself is the loop counter because runStep chooses the step by it. It ends one past
    // the last step: 7 after six steps, and 1 when lastStep is 0 and nothing runs.
    for (demo.StepNo = 1; demo.StepNo <= lastStep; ++demo.StepNo) {
        if (demo.StepNo == lastStep)
            quiet.reset();
        runStep();
    }
}

void DemoSteps::showInputPopulation()
{
    view.describe(program.inputDescription(demo.m, demo.mMp, demo.k));

    // The names come before the matrix, which is built with them; step 4 uses them again for the
    // mating pool.
    demo.VarNames = std::make_shared<TMyStringVect>(0, QString(), QStringLiteral("Rozhod. prom."),
                                                    QStringLiteral("Rozhod. prom."));
    demo.VarNames->AddListItem(QStringLiteral("X1"));
    demo.VarNames->AddListItem(QStringLiteral("X2"));

    demo.XPop = inputPopulationMatrix(*demo.VarNames, tr("jedinec"));
    // Filled before its area shows: a table made when first filled then shows with it.
    demo.XPop->TNTabEdView(view.table(firstTable));
    // Showing the tables comes first, then table 2 is hidden again: it has nothing to show for
    // this cycle until the first tournament fills it.
    view.setAreaVisible(DemoView::Area::Tables, true);
    view.setAreaVisible(DemoView::Area::Table2, false);
}

void DemoSteps::showPopulationFitness()
{
    view.setAreaVisible(DemoView::Area::Charts, true);
    view.setAreaVisible(DemoView::Area::Chart2, false);
    computePopulationFitness();
    // The text quotes the extremes, so it has to follow the computation; for the fixed population
    // they are 4 and 14.
    view.describe(tr("Hodnoty fitness funkce u vstupní populace : f(X1,X2)=X1+X2; minimum "
                     "fitness funkce=%1; maximum fitness funkce=%2;")
                      .arg(realText(demo.FitnessMin), realText(demo.FitnessMax)));
    view.redrawChart(Chart1);
}

// Needs the scores of step 2, which stand in the same row order as XPop.
void DemoSteps::sortPopulation()
{
    view.describe(
        tr("Setříděná populace na základě účelové funkce - viz tab. 1;(algoritmus - řádek 3)"));
    // The sort refuses only a fitness vector that does not fit the population; the population
    // then stays as it was.
    if (auto sorted = demo.XPop->SortA(*demo.FitnessVect))
        demo.XPop = std::move(sorted);
    demo.XPop->TNTabEdView(view.table(firstTable));
    // The scores still follow the old row order, so they are computed anew from the matrix as it
    // now stands. The extremes and the mean of 8.75 do not depend on the order.
    computePopulationFitness();
    view.redrawChart(Chart1);
}

void DemoSteps::computePopulationFitness()
{
    // RowNames has to exist first, since labelledVector hands it to both vectors and relabelRows
    // fills it. Objective likewise must be set before chartFitness dereferences it.
    demo.RowNames = std::make_shared<TMyStringVect>(0, QString(), QStringLiteral("FitnessFcePopis"),
                                                    QStringLiteral("Fitness funkce"));
    demo.IndexVect = labelledVector(tr("Index jedince"));
    relabelRows(demo.XPop->GetListLength(), tr(".jedinec"));
    demo.FitnessVect = labelledVector(tr("Hodnoty fitness funkce"));
    demo.Objective = std::make_unique<TObjectiveFunction>();

    const FitnessSummary fitness =
        chartFitness(*demo.XPop, Chart1,
                     tr("Graf fitness funkce - průměrná hodnota fitness všech jedinců "
                        "počáteční populace=%1"));
    demo.FitnessMin = fitness.minimum;
    demo.FitnessMax = fitness.maximum;
    demo.FitnessMean = fitness.mean;
}

// Appends to FitnessVect and IndexVect without clearing them, so callers must supply both empty:
// computePopulationFitness creates new ones and step 6 empties the old. For the fixed population
// the indexes run from 1 to 8.
FitnessSummary DemoSteps::chartFitness(const TMyRealMat& individuals, int chart,
                                       const QString& caption)
{
    FitnessSummary fitness = summarizeFitness(individuals, *demo.Objective, fitnessFunction);
    for (std::size_t i = 0; i < fitness.values.size(); ++i) {
        demo.FitnessVect->AddListItem(fitness.values[i]);
        demo.IndexVect->AddListItem(double(i + 1));
    }
    view.displayChart(chart, BarDepth, BarAngle, barFactor, *demo.IndexVect, *demo.FitnessVect);
    view.setChartCaption(chart, caption.arg(realText(fitness.mean)));
    return fitness;
}

void DemoSteps::runTournaments()
{
    view.describe(tr("Indexy soupeřů;(algoritmus - řádek 6 a 7)"));
    demo.Winners = labelledVector(tr("Vítězové"));
    demo.Opponents = labelledVector(tr("Soupeři"));
    demo.MatingPool =
        std::make_unique<TMyRealMat>(0, 0, 0.0, tr("jedinec k páření"), *demo.VarNames);
    // Seeding before the first draw makes a replay of this cycle repeat the same tournaments.
    random->startCycle(lessonNumber, cycleNumber);

    TournamentSelection selection(*demo.XPop, *demo.MatingPool, *random,
                                  {demo.mMp, demo.k, program.winnersLeavePopulation});
    // The callback runs inside the selection, before the winner of that tournament is added to the
    // pool, so the message about the first tournament appears while the later ones are still to be
    // drawn.
    const std::vector<Tournament> tournaments = selection.run([this](const Tournament& drawn) {
        if (drawn.number != 1)
            return;
        for (const int opponent : drawn.opponents)
            demo.Opponents->AddListItem(opponent);
        // A first tournament cut short by a small population has no last opponent to stop at.
        if (!drawn.opponents.empty() && int(drawn.opponents.size()) == demo.k - 1)
            showFirstTournament(drawn.firstContestant);
    });
    // These are row numbers as counted at each tournament; when winners leave, the same number can
    // mean another individual later.
    for (const Tournament& tournament : tournaments)
        demo.Winners->AddListItem(tournament.winner);

    view.describe(tr("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"));
    // The labels were last written for the three opponents of the first tournament, so they are
    // rebuilt for the rows of the pool before the winners are shown.
    relabelRows(demo.MatingPool->GetListLength(), tr(".jedinec"));
    demo.Winners->TNTabEdView(view.table(secondTable));
    dialogBoxes().showMessage(tr("V tabulce 2 jsou zobrazeny vítězové všech turnajů."));
    if (program.winnersExplanation)
        dialogBoxes().showMessage(program.winnersExplanation(*demo.Winners, demo.m));
}

// The first tournament stops once its last opponent is drawn: the opponents appear in table 2
// and a message names the first contestant.
void DemoSteps::showFirstTournament(int firstContestant)
{
    // With k = 4 there are three opponents, as the first contestant is named in the message
    // instead.
    relabelRows(demo.k - 1, tr(".soupeř"));
    // Filled before its area shows: a table made when first filled then shows with it.
    demo.Opponents->TNTabEdView(view.table(secondTable));
    view.setAreaVisible(DemoView::Area::Table2, true);
    dialogBoxes().showMessage(tr("Jako první zápasník byl vybrán jedinec s indexem: %1, a indexy "
                                 "jeho soupeřů nyní vidíte v tabulce 2.")
                                  .arg(indexText(firstContestant)));
}

// Table 2 changes from the winners' row numbers to the individuals themselves. Table 1 is filled
// again because step 4 may have taken rows out of XPop: with four winners removed, four of the
// eight remain.
void DemoSteps::showMatingPool()
{
    view.describe(program.matingPoolDescription());
    demo.MatingPool->TNTabEdView(view.table(secondTable));
    demo.XPop->TNTabEdView(view.table(firstTable));
}

void DemoSteps::showMatingPoolFitness()
{
    view.describe(tr("Fitness hodnoty prvku populace k páření"));
    relabelRows(demo.MatingPool->GetListLength(), tr(".jedinec"));
    demo.FitnessVect->SetNames(demo.RowNames);
    demo.FitnessVect->SetTitle(tr("Hodnoty fitness funkce"));
    // chartFitness appends, so without emptying both vectors the eight scores of the population
    // would stand before the four of the pool in the chart and the table.
    demo.FitnessVect->DeleteListRange(1, demo.FitnessVect->GetListLength());
    demo.IndexVect->DeleteListRange(1, demo.IndexVect->GetListLength());

    // Only the mean describes the pool; the extremes still describe the population.
    demo.FitnessMean =
        chartFitness(*demo.MatingPool, Chart2,
                     tr("Graf fitness funkce - průměrná hodnota fitness všech jedinců "
                        "populace k páření=%1"))
            .mean;
    view.setAreaVisible(DemoView::Area::Chart2, true);
    demo.FitnessVect->TNTabEdView(view.table(secondTable));
}

// Refills the existing list instead of creating another, so step 2 must have made RowNames
// already. A count of 3 gives the numbers 1 to 3, each followed by the suffix; a count of 0 leaves
// the list empty.
void DemoSteps::relabelRows(int count, const QString& suffix)
{
    demo.RowNames->Clear();
    for (int i = 1; i <= count; ++i)
        demo.RowNames->AddListItem(QString::number(i) + suffix);
}

// Every vector the steps show is labelled by RowNames and has the program's header column.
std::unique_ptr<TMyRealVect> DemoSteps::labelledVector(const QString& title) const
{
    auto vector = std::make_unique<TMyRealVect>(0, 0.0, title, demo.RowNames);
    vector->setHeaderColumnWidth(program.vectorHeaderColumn);
    return vector;
}
