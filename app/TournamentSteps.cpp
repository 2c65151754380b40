// Steps 4 to 6 of the demonstration: the tournaments that fill the mating pool, the mating
// pool beside what is left of the population, and the fitness of the mating pool.

#include "NumberText.h"
#include "RandomSource.h"
#include "TNTabEd.h"
#include "TPanel.h"
#include "TfrmRChart.h"
#include "TfrmTable.h"

#include "DialogBoxes.h"

#include <QLabel>
#include <algorithm>

int TfrmTable::DrawRow()
{
    return random->Below(state.XPop->GetListLength()) + 1;
}

void TfrmTable::RunTournaments()
{
    lblPopis->setText(QStringLiteral("Indexy soupeřů;(algoritmus - řádek 6 a 7)"));
    state.Winners =
        std::make_unique<TMyRealVect>(0, 0.0, QStringLiteral("Vítězové"), state.RowNames);
    state.Opponents =
        std::make_unique<TMyRealVect>(0, 0.0, QStringLiteral("Soupeři"), state.RowNames);
    state.MatingPool = std::make_unique<TMyRealMat>(0, 0, 0.0, QStringLiteral("jedinec k páření"),
                                                    *state.VarNames);
    random->Reseed();

    // Without replacement every winner leaves the population, so there can be no more
    // tournaments than rows, nor more contestants than rows left.
    const int tournaments = variant.winnersLeavePopulation
                                ? std::min(state.XPop->GetListLength(), state.mMp)
                                : state.mMp;
    for (int t = 1; t <= tournaments; ++t) {
        const int firstContestant = DrawRow();
        int winner = firstContestant;
        const int contestants = variant.winnersLeavePopulation
                                    ? std::min(state.XPop->GetListLength(), state.k)
                                    : state.k;
        for (int j = 2; j <= contestants; ++j) {
            const int opponent = DrawRow();
            if (t == 1)
                state.Opponents->AddListItem(opponent);
            if (t == 1 && j == state.k)
                ShowFirstTournament(firstContestant);
            // The smallest row number has the lowest fitness, and the lowest fitness wins.
            if (winner >= opponent)
                winner = opponent;
        }
        const auto winnerRow = state.XPop->GetListItem(winner);
        state.MatingPool->AddListItem(*winnerRow);
        if (variant.winnersLeavePopulation)
            state.XPop->DeleteListItem(winner);
        state.Winners->AddListItem(winner);
    }

    lblPopis->setText(QStringLiteral("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"));
    RelabelRows(state.MatingPool->GetListLength(), QStringLiteral(".jedinec"));
    state.Winners->TNTabEdView(*NTabEdTabulka2);
    dialogBoxes().showMessage(QStringLiteral("V tabulce 2 jsou zobrazeny vítězové všech turnajů."));
    if (variant.winnersExplanation)
        dialogBoxes().showMessage(variant.winnersExplanation(*state.Winners, state.m));
}

// The first tournament stops once its last opponent is drawn: the opponents appear in table 2
// and a message names the first contestant.
void TfrmTable::ShowFirstTournament(double firstContestant)
{
    pnlTabulka2NTabEd->show();
    RelabelRows(state.k - 1, QStringLiteral(".soupeř"));
    state.Opponents->TNTabEdView(*NTabEdTabulka2);
    dialogBoxes().showMessage(QStringLiteral("Jako první zápasník byl vybrán jedinec s indexem: ") +
                              IndexText(firstContestant) +
                              QStringLiteral(", a indexy jeho soupeřů nyní vidíte v tabulce 2."));
}

void TfrmTable::ShowMatingPool()
{
    lblPopis->setText(variant.matingPoolDescription);
    state.MatingPool->TNTabEdView(*NTabEdTabulka2);
    state.XPop->TNTabEdView(*NTabEdTabulka1);
}

void TfrmTable::ShowMatingPoolFitness()
{
    lblPopis->setText(QStringLiteral("Fitness hodnoty prvku populace k páření"));
    const int poolRows = state.MatingPool->GetListLength();
    RelabelRows(poolRows, QStringLiteral(".jedinec"));
    state.FitnessVect->SetNames(state.RowNames);
    state.FitnessVect->SetTitle(QStringLiteral("Hodnoty fitness funkce"));
    state.FitnessVect->DeleteListRange(1, state.FitnessVect->GetListLength());
    state.IndexVect->DeleteListRange(1, state.IndexVect->GetListLength());

    state.FitnessMean = 0.0;
    for (int j = 1; j <= poolRows; ++j) {
        const auto row = state.MatingPool->GetListItem(j);
        state.FitnessVect->AddListItem(state.Objective->Evaluate(*row, FitnessFunction));
        state.IndexVect->AddListItem(j);
        state.FitnessMean += state.FitnessVect->GetListItem(j);
    }
    state.FitnessMean /= poolRows;

    state.ChartWin2->DockInto(Chart2);
    state.ChartWin2->DisplayChart(BarDepth, BarAngle, BarFactor, *state.IndexVect,
                                  *state.FitnessVect);
    state.ChartWin2->SetCaption(
        QStringLiteral("Graf fitness funkce - průměrná hodnota fitness všech jedinců populace k "
                       "páření=") +
        RealText(state.FitnessMean));
    pnlChart2->show();
    state.FitnessVect->TNTabEdView(*NTabEdTabulka2);
}
