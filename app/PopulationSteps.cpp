// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Steps 1 to 3 of the demonstration: the input population, its fitness, and the population
// sorted by rising fitness.

#include "FitnessSummary.h"
#include "NumberText.h"
#include "TNTabEd.h"
#include "TPanel.h"
#include "TRChart.h"
#include "TfrmRChart.h"
#include "TfrmTable.h"

#include <array>

namespace {
// The fixed input population, one (X1, X2) per individual.
constexpr std::array<std::array<double, 2>, 8> inputPopulation{
    {{4, 6}, {6, 8}, {8, 2}, {2, 3}, {9, 3}, {2, 2}, {5, 3}, {5, 2}}};
} // namespace

void TfrmTable::ShowInputPopulation()
{
    Describe(variant.inputDescription + IntegerText(state.m) + QStringLiteral("; mMp = ") +
             IntegerText(state.mMp) + QStringLiteral("; k = ") + IntegerText(state.k));

    state.VarNames = std::make_shared<TMyStringVect>(0, QString(), QStringLiteral("Rozhod. prom."),
                                                     QStringLiteral("Rozhod. prom."));
    state.VarNames->AddListItem(QStringLiteral("X1"));
    state.VarNames->AddListItem(QStringLiteral("X2"));

    state.XPop =
        std::make_unique<TMyRealMat>(2, state.m, 0.0, QStringLiteral("jedinec"), *state.VarNames);
    TMatrix& population = state.XPop->GetMatrix();
    for (int column = 1; column <= 2; ++column)
        for (int row = 1; row <= 8; ++row)
            population.SetElement(column, row, inputPopulation[row - 1][column - 1]);
    // Filled before its area shows: the table, made when first filled, then shows with it.
    state.XPop->TNTabEdView(*NTabEdTabulka1);
    pnlTabulkaNTabEd->show();
    pnlTabulka2NTabEd->hide();
}

void TfrmTable::ShowPopulationFitness()
{
    pnlGrafChart->show();
    pnlChart2->hide();
    ComputePopulationFitness();
    Describe(QStringLiteral("Hodnoty fitness funkce u vstupní populace : "
                            "f(X1,X2)=X1+X2; minimum fitness funkce=") +
             RealText(state.FitnessMin) + QStringLiteral("; maximum fitness funkce=") +
             RealText(state.FitnessMax) + QStringLiteral(";"));
    state.ChartWin1->RedrawChart();
}

void TfrmTable::SortPopulation()
{
    Describe(QStringLiteral(
        "Setříděná populace na základě účelové funkce - viz tab. 1;(algoritmus - řádek 3)"));
    // The sort refuses only a fitness vector that does not fit the population; the population
    // then stays as it was.
    if (auto sorted = state.XPop->SortA(*state.FitnessVect))
        state.XPop = std::move(sorted);
    state.XPop->TNTabEdView(*NTabEdTabulka1);
    ComputePopulationFitness();
    state.ChartWin1->RedrawChart();
}

// The fitness of every row of the population, its extremes and mean, shown in the upper chart.
void TfrmTable::ComputePopulationFitness()
{
    state.RowNames = std::make_shared<TMyStringVect>(
        0, QString(), QStringLiteral("FitnessFcePopis"), QStringLiteral("Fitness funkce"));
    state.IndexVect =
        std::make_unique<TMyRealVect>(0, 0.0, QStringLiteral("Index jedince"), state.RowNames);
    RelabelRows(state.XPop->GetListLength(), QStringLiteral(".jedinec"));
    state.FitnessVect = std::make_unique<TMyRealVect>(
        0, 0.0, QStringLiteral("Hodnoty fitness funkce"), state.RowNames);
    state.Objective = std::make_unique<TObjectiveFunction>();

    const FitnessSummary fitness = ChartFitness(
        *state.XPop, *state.ChartWin1, Chart1,
        QStringLiteral("Graf fitness funkce - průměrná hodnota fitness všech jedinců počáteční "
                       "populace="));
    state.FitnessMin = fitness.minimum;
    state.FitnessMax = fitness.maximum;
    state.FitnessMean = fitness.mean;
}

FitnessSummary TfrmTable::ChartFitness(const TMyRealMat& individuals, TfrmRChart& chart,
                                       QWidget* host, const QString& caption)
{
    FitnessSummary fitness = SummarizeFitness(individuals, *state.Objective, FitnessFunction);
    for (std::size_t i = 0; i < fitness.values.size(); ++i) {
        state.FitnessVect->AddListItem(fitness.values[i]);
        state.IndexVect->AddListItem(double(i + 1));
    }
    // Filled before it is docked: a window shown for the first time then paints its table and
    // chart once, at their docked size, rather than once at its design size and again docked.
    chart.DisplayChart(BarDepth, BarAngle, BarFactor, *state.IndexVect, *state.FitnessVect);
    chart.DockInto(host);
    chart.SetCaption(caption + RealText(fitness.mean));
    return fitness;
}
