// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The upper regularized incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a) for a > 0 and
// x ≥ 0, NaN outside that domain.
double upperRegularizedGamma(double a, double x);

// The probability that a chi-squared variable with the given degrees of freedom exceeds the
// statistic: Q(df / 2, statistic / 2). NaN for fewer than one degree of freedom.
double chiSquaredPValue(double statistic, int degreesOfFreedom);

struct ChiSquaredFit
{
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 0;
};

// Pearson's goodness of fit of counts observed per category to the counts expected there.
// Categories expected to stay empty are left out: they add nothing the statistic can weigh, and
// a count seen in one is not judged here. Both vectors must be of one length.
//
// The p-value rests on the chi-squared approximation for large multinomial counts, where every
// counted item falls into a category on its own. Pool counts with replacement are such: every
// tournament is drawn afresh from the same law. Without replacement they are not: one cycle
// puts T different individuals into the pool, so an individual's count per cycle is 0 or 1 and
// its counts vary less than multinomial ones. Under the exact law the statistic then averages
// (categories − T) instead of (categories − 1), and the p-value comes out too large. A small
// p-value still says the counts disagree with the law; a large one says less than its size
// suggests.
ChiSquaredFit chiSquaredFit(const std::vector<double>& observed,
                            const std::vector<double>& expected);
