// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/TournamentSelection.h"

#include "demo/RandomSource.h"
#include "containers/TMyRealMat.h"

#include <algorithm>

// Holds tournaments by drawing row numbers and letting the lowest one win, so the outcome rests on
// how the population was sorted beforehand. TournamentDraws works on numbers alone, while
// TournamentSelection applies each result to the matrices; both must drop a row together when
// winners leave.
int tournamentWinner(int firstContestant, const std::vector<int>& opponents)
{
    int winner = firstContestant;
    for (const int opponent : opponents)
        if (winner >= opponent)
            winner = opponent;
    return winner;
}

TournamentDraws::TournamentDraws(int populationSize, const TournamentRules& rules,
                                 RandomSource& random)
    : rules(rules)
    , random(random)
    , rowsLeft(populationSize)
    , tournaments(rules.winnersLeavePopulation ? std::min(populationSize, rules.tournaments)
                                               : rules.tournaments)
{
}

bool TournamentDraws::next(Tournament& tournament)
{
    if (held >= tournaments)
        return false;
    tournament.number = ++held;
    tournament.firstContestant = drawRow();
    // With two rows left and four contestants asked for, only one opponent is drawn. Draws may
    // repeat a row within a tournament.
    const int contestants =
        rules.winnersLeavePopulation ? std::min(rowsLeft, rules.contestants) : rules.contestants;
    tournament.opponents.clear();
    for (int contestant = 2; contestant <= contestants; ++contestant)
        tournament.opponents.push_back(drawRow());
    tournament.winner = tournamentWinner(tournament.firstContestant, tournament.opponents);
    // Lowered only after all contestants are drawn, so they share one range.
    if (rules.winnersLeavePopulation)
        --rowsLeft;
    return true;
}

// A row number drawn uniformly from the population as it is now.
int TournamentDraws::drawRow() const
{
    // With five rows left, 0 to 4 becomes 1 to 5.
    return random.bounded(rowsLeft) + 1;
}

TournamentSelection::TournamentSelection(TMyRealMat& population, TMyRealMat& matingPool,
                                         RandomSource& random, const TournamentRules& rules)
    : population(population)
    , matingPool(matingPool)
    , random(random)
    , rules(rules)
{
}

std::vector<Tournament>
TournamentSelection::run(const std::function<void(const Tournament&)>& drawn)
{
    std::vector<Tournament> held;
    TournamentDraws draws(population.GetListLength(), rules, random);
    Tournament tournament;
    while (draws.next(tournament)) {
        if (drawn)
            drawn(tournament);
        // Must precede the deletion, after which this number would denote another row or none.
        matingPool.AddListItem(*population.GetListItem(tournament.winner));
        if (rules.winnersLeavePopulation)
            population.DeleteListItem(tournament.winner);
        held.push_back(tournament);
    }
    return held;
}
