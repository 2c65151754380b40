// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class TMyRealMat;
class TObjectiveFunction;

// The fitness of every individual of a population, with the lowest, the highest and the mean.
struct FitnessSummary
{
    std::vector<double> values; // one per row, in row order
    double minimum = 0.0;
    double maximum = 0.0;
    double mean = 0.0;
};

// Where the running extremes start: ±1.79769313486232 × 10^307, short of the largest double,
// so that the first value replaces both. A population of no rows keeps them.
inline constexpr double fitnessMinimumStart = 1.79769313486232e307;
inline constexpr double fitnessMaximumStart = -fitnessMinimumStart;

// Scores each row of `population` with function `functionNo` of `objective`. The mean of no
// rows is not a number.
FitnessSummary summarizeFitness(const TMyRealMat& population, const TObjectiveFunction& objective,
                                int functionNo);
