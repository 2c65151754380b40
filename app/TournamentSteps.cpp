// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Steps 4 to 6 of the demonstration: the tournaments that fill the mating pool, the mating
// pool beside what is left of the population, and the fitness of the mating pool.

#include "NumberText.h"
#include "TNTabEd.h"
#include "TPanel.h"
#include "TfrmRChart.h"
#include "TfrmTable.h"
#include "TournamentSelection.h"

#include "DialogBoxes.h"

void TfrmTable::RunTournaments()
{
    Describe(QStringLiteral("Indexy soupeřů;(algoritmus - řádek 6 a 7)"));
    state.Winners =
        std::make_unique<TMyRealVect>(0, 0.0, QStringLiteral("Vítězové"), state.RowNames);
    state.Opponents =
        std::make_unique<TMyRealVect>(0, 0.0, QStringLiteral("Soupeři"), state.RowNames);
    state.MatingPool = std::make_unique<TMyRealMat>(0, 0, 0.0, QStringLiteral("jedinec k páření"),
                                                    *state.VarNames);
    random->Reseed();

    TournamentSelection selection(*state.XPop, *state.MatingPool, *random,
                                  {state.mMp, state.k, variant.winnersLeavePopulation});
    const std::vector<Tournament> tournaments = selection.Run([this](const Tournament& drawn) {
        if (drawn.number != 1)
            return;
        for (const int opponent : drawn.opponents)
            state.Opponents->AddListItem(opponent);
        // A first tournament cut short by a small population has no last opponent to stop at.
        if (!drawn.opponents.empty() && int(drawn.opponents.size()) == state.k - 1)
            ShowFirstTournament(drawn.firstContestant);
    });
    for (const Tournament& tournament : tournaments)
        state.Winners->AddListItem(tournament.winner);

    Describe(QStringLiteral("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"));
    RelabelRows(state.MatingPool->GetListLength(), QStringLiteral(".jedinec"));
    state.Winners->TNTabEdView(*NTabEdTabulka2);
    dialogBoxes().showMessage(QStringLiteral("V tabulce 2 jsou zobrazeny vítězové všech turnajů."));
    if (variant.winnersExplanation)
        dialogBoxes().showMessage(variant.winnersExplanation(*state.Winners, state.m));
}

// The first tournament stops once its last opponent is drawn: the opponents appear in table 2
// and a message names the first contestant.
void TfrmTable::ShowFirstTournament(int firstContestant)
{
    RelabelRows(state.k - 1, QStringLiteral(".soupeř"));
    // Filled before its area shows: the table, made when first filled, then shows with it.
    state.Opponents->TNTabEdView(*NTabEdTabulka2);
    pnlTabulka2NTabEd->show();
    dialogBoxes().showMessage(QStringLiteral("Jako první zápasník byl vybrán jedinec s indexem: ") +
                              IndexText(firstContestant) +
                              QStringLiteral(", a indexy jeho soupeřů nyní vidíte v tabulce 2."));
}

void TfrmTable::ShowMatingPool()
{
    Describe(variant.matingPoolDescription);
    state.MatingPool->TNTabEdView(*NTabEdTabulka2);
    state.XPop->TNTabEdView(*NTabEdTabulka1);
}

void TfrmTable::ShowMatingPoolFitness()
{
    Describe(QStringLiteral("Fitness hodnoty prvku populace k páření"));
    RelabelRows(state.MatingPool->GetListLength(), QStringLiteral(".jedinec"));
    state.FitnessVect->SetNames(state.RowNames);
    state.FitnessVect->SetTitle(QStringLiteral("Hodnoty fitness funkce"));
    state.FitnessVect->DeleteListRange(1, state.FitnessVect->GetListLength());
    state.IndexVect->DeleteListRange(1, state.IndexVect->GetListLength());

    // Only the mean describes the pool; the extremes still describe the population.
    state.FitnessMean =
        ChartFitness(*state.MatingPool, *state.ChartWin2, Chart2,
                     QStringLiteral("Graf fitness funkce - průměrná hodnota fitness všech jedinců "
                                    "populace k páření="))
            .mean;
    pnlChart2->show();
    state.FitnessVect->TNTabEdView(*NTabEdTabulka2);
}
