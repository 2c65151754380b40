// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

class RandomSource;
class TMyRealMat;

// How the mating pool is filled: `tournaments` of `contestants` each; with
// `winnersLeavePopulation` each winner leaves the population, so no individual is selected twice.
struct TournamentRules
{
    int tournaments = 0;
    int contestants = 0;
    bool winnersLeavePopulation = false;
};

// One tournament, its contestants as row numbers of the population as it was when they were
// drawn.
struct Tournament
{
    int number = 0; // from 1, in the order the tournaments are held
    int firstContestant = 0;
    std::vector<int> opponents; // in drawing order, repeats included
    int winner = 0;
};

// The smallest row number wins: the population is sorted by rising fitness, and the lowest
// fitness wins. A tie hands the lead to the opponent, which is the same row.
int tournamentWinner(int firstContestant, const std::vector<int>& opponents);

// The draws of one cycle of tournaments over a population of `populationSize` rows sorted by
// rising fitness, the rows themselves left to the caller: each tournament draws its contestants
// uniformly from the rows present, repeats allowed, and the smallest row wins. Without
// replacement each winner leaves, so the next tournament draws from one row fewer, numbered
// afresh, and there are no more tournaments than rows, nor more contestants than rows left.
class TournamentDraws
{
public:
    TournamentDraws(int populationSize, const TournamentRules& rules, RandomSource& random);

    // Draws the next tournament into `tournament`, whose opponents' storage is reused; false
    // once every tournament of the cycle is held. Its rows are numbered as the population
    // stands when it is drawn.
    bool next(Tournament& tournament);

private:
    int drawRow() const;

    TournamentRules rules;
    RandomSource& random;
    int rowsLeft;
    int tournaments;
    int held = 0;
};

// Tournament selection over a population sorted by rising fitness, as TournamentDraws draws
// it: each winner's row is copied into the mating pool, and without replacement it leaves the
// population.
class TournamentSelection
{
public:
    TournamentSelection(TMyRealMat& population, TMyRealMat& matingPool, RandomSource& random,
                        const TournamentRules& rules);

    // Holds the tournaments one at a time. `drawn` sees each as soon as its contestants are
    // drawn, before its winner moves into the pool, so that the caller can stop and show it.
    std::vector<Tournament> run(const std::function<void(const Tournament&)>& drawn = {});

private:
    TMyRealMat& population;
    TMyRealMat& matingPool;
    RandomSource& random;
    TournamentRules rules;
};
