// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/TournamentSelection.h" // TournamentRules; the header needs no Qt

#include <vector>

// The exact law of one cycle of tournaments over a population sorted by rising fitness, as the
// selection holds them: every tournament draws its contestants uniformly from the rows present,
// repeats allowed, and the smallest row wins. Indices are ranks in the sorted population from
// 0, so index 0 is rank 1, the individual of the lowest fitness.
struct PoolLaw
{
    // winProbability[t][i]: the probability that rank i + 1 wins tournament t + 1. One entry
    // per tournament held, so the pool's size is winProbability.size().
    std::vector<std::vector<double>> winProbability;
    // Per rank, the expected number of its copies in the pool: its column of winProbability
    // added up.
    std::vector<double> expectedCopies;
    // Per rank, the probability that it enters the pool at least once.
    std::vector<double> chosenAtLeastOnce;
};

// The largest population whose law is computed: without replacement the law follows every
// set of individuals removed, 2^m of them.
constexpr int largestExactPopulation = 20;

// The law for a population of populationSize individuals, 1 … largestExactPopulation
// (std::invalid_argument otherwise). As the selection does, it holds no tournament for a count
// below 1, draws one contestant for a count below 1, and without replacement holds no more
// tournaments than individuals and draws no more contestants than rows are left.
PoolLaw exactPoolLaw(int populationSize, const TournamentRules& rules);

// The figures a teacher explains one cycle with, from the law.
struct PoolFigures
{
    double bestExpectedCopies = 0;      // of rank 1
    double bestNeverChosen = 0;         // probability that rank 1 is not in the pool
    double expectedDistinct = 0;        // expected number of different individuals in the pool
    double expectedPoolMeanFitness = 0; // NaN when no tournament is held
    double populationMeanFitness = 0;
};

// sortedFitness holds the fitness of ranks 1 … m in rising order, one per rank of the law
// (std::invalid_argument otherwise).
PoolFigures poolFigures(const PoolLaw& law, const std::vector<double>& sortedFitness);
