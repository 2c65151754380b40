// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/demo/TournamentSelection.h"

#include "app/demo/RandomSource.h"
#include "containers/TMyRealMat.h"

#include <algorithm>

int tournamentWinner(int firstContestant, const std::vector<int>& opponents)
{
    int winner = firstContestant;
    for (const int opponent : opponents)
        if (winner >= opponent)
            winner = opponent;
    return winner;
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
    const int tournaments = tournamentCount();
    for (int number = 1; number <= tournaments; ++number) {
        Tournament tournament;
        tournament.number = number;
        tournament.firstContestant = drawRow();
        const int contestants = contestantCount();
        for (int contestant = 2; contestant <= contestants; ++contestant)
            tournament.opponents.push_back(drawRow());
        tournament.winner = tournamentWinner(tournament.firstContestant, tournament.opponents);
        if (drawn)
            drawn(tournament);

        matingPool.AddListItem(*population.GetListItem(tournament.winner));
        if (rules.winnersLeavePopulation)
            population.DeleteListItem(tournament.winner);
        held.push_back(std::move(tournament));
    }
    return held;
}

// Fixed before the first tournament: without replacement there can be no more winners than
// individuals.
int TournamentSelection::tournamentCount() const
{
    return rules.winnersLeavePopulation ? std::min(population.GetListLength(), rules.tournaments)
                                        : rules.tournaments;
}

// Without replacement a tournament has no more contestants than individuals are left.
int TournamentSelection::contestantCount() const
{
    return rules.winnersLeavePopulation ? std::min(population.GetListLength(), rules.contestants)
                                        : rules.contestants;
}

// A row number drawn uniformly from the population as it is now.
int TournamentSelection::drawRow() const
{
    return random.bounded(population.GetListLength()) + 1;
}
