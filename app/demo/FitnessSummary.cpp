// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/demo/FitnessSummary.h"

#include "containers/TMyRealMat.h"
#include "objective/TObjectiveFunction.h"

#include <bit>
#include <cstdint>

// The extremes start from these exact doubles, whatever the compiler makes of the literal.
static_assert(std::bit_cast<std::uint64_t>(FitnessMinimumStart) == 0x7FB99999999999AAull);
static_assert(std::bit_cast<std::uint64_t>(FitnessMaximumStart) == 0xFFB99999999999AAull);

// Evaluates the rows in order, so values[0] belongs to row 1: the population counts from 1, the
// vector from 0.
FitnessSummary summarizeFitness(const TMyRealMat& population, const TObjectiveFunction& objective,
                                int functionNo)
{
    FitnessSummary fitness{{}, FitnessMinimumStart, FitnessMaximumStart, 0.0};
    const int rows = population.GetListLength();
    for (int row = 1; row <= rows; ++row) {
        const double value = objective.Evaluate(*population.GetListItem(row), functionNo);
        fitness.values.push_back(value);
        // Two separate tests, since one value, such as the first, can be both the lowest and the
        // highest so far.
        if (value < fitness.minimum)
            fitness.minimum = value;
        if (value > fitness.maximum)
            fitness.maximum = value;
        fitness.mean += value;
    }
    // Until here mean holds the plain sum. An empty population gives 0.0 / 0, which is NaN, and
    // leaves both extremes at their start values.
    fitness.mean /= rows;
    return fitness;
}
