// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/FitnessSummary.h"

#include "containers/TMyRealMat.h"
#include "objective/TObjectiveFunction.h"

#include <cstdint>

// The compilers' builtin, as Emscripten's C++ library (libc++ 13) has no std::bit_cast.
static constexpr std::uint64_t bitsOf(double value)
{
    return __builtin_bit_cast(std::uint64_t, value);
}

// The extremes start from these exact doubles, whatever the compiler makes of the literal.
static_assert(bitsOf(fitnessMinimumStart) == 0x7FB99999999999AAull);
static_assert(bitsOf(fitnessMaximumStart) == 0xFFB99999999999AAull);

FitnessSummary summarizeFitness(const TMyRealMat& population, const TObjectiveFunction& objective,
                                int functionNo)
{
    FitnessSummary fitness{{}, fitnessMinimumStart, fitnessMaximumStart, 0.0};
    const int rows = population.GetListLength();
    for (int row = 1; row <= rows; ++row) {
        const double value = objective.Evaluate(*population.GetListItem(row), functionNo);
        fitness.values.push_back(value);
        if (value < fitness.minimum)
            fitness.minimum = value;
        if (value > fitness.maximum)
            fitness.maximum = value;
        fitness.mean += value;
    }
    fitness.mean /= rows;
    return fitness;
}
