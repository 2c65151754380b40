// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/law/TournamentLaw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {
// The probability that the smallest of `draws` uniform row numbers from 1 … rows is `row`:
// every draw is at least row, but not every draw is at least row + 1. The powers are taken of
// fractions, so that no count of contestants overflows them.
double smallestDrawIs(int row, int rows, int draws)
{
    const auto allDrawsFrom = [&](int lowest) {
        return std::pow(double(rows + 1 - lowest) / rows, draws);
    };
    return allDrawsFrom(row) - allDrawsFrom(row + 1);
}

// With replacement every tournament faces the whole population, so all follow one law and are
// independent of each other.
PoolLaw lawWithReplacement(int populationSize, int tournaments, int draws)
{
    std::vector<double> oneTournament(std::size_t(populationSize), 0.0);
    for (int rank = 0; rank < populationSize; ++rank)
        oneTournament[std::size_t(rank)] = smallestDrawIs(rank + 1, populationSize, draws);

    PoolLaw law;
    law.winProbability.assign(std::size_t(tournaments), oneTournament);
    for (const double win : oneTournament) {
        law.expectedCopies.push_back(tournaments * win);
        law.chosenAtLeastOnce.push_back(1 - std::pow(1 - win, tournaments));
    }
    return law;
}

// Without replacement a tournament's law depends on who has left. The state after t
// tournaments is the set of the t individuals removed, a bit per rank; those still present
// keep their order and are the rows 1, 2, … of the population.
PoolLaw lawWithoutReplacement(int populationSize, int tournaments, int draws)
{
    PoolLaw law;
    law.winProbability.assign(std::size_t(tournaments),
                              std::vector<double>(std::size_t(populationSize), 0.0));
    std::vector<double> removedProbability(std::size_t(1) << populationSize, 0.0);
    removedProbability[0] = 1;
    // A set is reached only from its subsets, which are smaller numbers, so in numeric order
    // each set's probability is complete before it is passed on.
    for (unsigned removed = 0; removed < removedProbability.size(); ++removed) {
        const int held = std::popcount(removed);
        if (held >= tournaments)
            continue;
        const int rows = populationSize - held;
        const int contestants = std::min(rows, draws);
        int row = 0;
        for (int rank = 0; rank < populationSize; ++rank) {
            const unsigned individual = 1u << rank;
            if (removed & individual)
                continue;
            const double win =
                removedProbability[removed] * smallestDrawIs(++row, rows, contestants);
            law.winProbability[std::size_t(held)][std::size_t(rank)] += win;
            removedProbability[removed | individual] += win;
        }
    }
    law.expectedCopies.assign(std::size_t(populationSize), 0.0);
    for (const std::vector<double>& tournament : law.winProbability)
        for (std::size_t rank = 0; rank < tournament.size(); ++rank)
            law.expectedCopies[rank] += tournament[rank];
    // Nobody wins twice, so the chance of being chosen is the expected number of copies.
    law.chosenAtLeastOnce = law.expectedCopies;
    return law;
}
} // namespace

PoolLaw exactPoolLaw(int populationSize, const TournamentRules& rules)
{
    if (populationSize < 1 || populationSize > largestExactPopulation)
        throw std::invalid_argument("exactPoolLaw: population size out of range");
    const int tournaments = std::max(rules.tournaments, 0);
    const int draws = std::max(rules.contestants, 1);
    return rules.winnersLeavePopulation
               ? lawWithoutReplacement(populationSize, std::min(populationSize, tournaments), draws)
               : lawWithReplacement(populationSize, tournaments, draws);
}

PoolFigures poolFigures(const PoolLaw& law, const std::vector<double>& sortedFitness)
{
    if (sortedFitness.size() != law.expectedCopies.size())
        throw std::invalid_argument("poolFigures: one fitness per rank expected");
    PoolFigures figures;
    figures.bestExpectedCopies = law.expectedCopies.front();
    figures.bestNeverChosen = 1 - law.chosenAtLeastOnce.front();
    figures.expectedDistinct =
        std::accumulate(law.chosenAtLeastOnce.begin(), law.chosenAtLeastOnce.end(), 0.0);
    // The pool's size is fixed in advance, so its expected mean is the expected fitness
    // total over that size.
    const auto poolSize = double(law.winProbability.size());
    figures.expectedPoolMeanFitness =
        poolSize > 0 ? std::inner_product(law.expectedCopies.begin(), law.expectedCopies.end(),
                                          sortedFitness.begin(), 0.0) /
                           poolSize
                     : std::numeric_limits<double>::quiet_NaN();
    figures.populationMeanFitness =
        std::accumulate(sortedFitness.begin(), sortedFitness.end(), 0.0) /
        double(sortedFitness.size());
    return figures;
}
