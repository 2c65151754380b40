// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/law/ChiSquared.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double precision = std::numeric_limits<double>::epsilon();
// Both expansions take a number of steps of the order of sqrt(a) near x = a; the cap only stops a
// loop that rounding keeps from meeting the precision.
constexpr int maxSteps = 100000;
// Keeps the continued fraction's divisions away from zero.
constexpr double tiny = std::numeric_limits<double>::min() / precision;

// e^−x x^a / Γ(a), the factor both expansions share, taken through logarithms so that large a
// and x do not overflow.
double commonFactor(double a, double x)
{
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// The lower function P(a, x) = 1 − Q(a, x) from its power series
//   P(a, x) = e^−x x^a / Γ(a) · Σ_{n ≥ 0} x^n / (a (a + 1) … (a + n)),
// whose terms fall quickly for x < a + 1.
double lowerGammaBySeries(double a, double x)
{
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < maxSteps && std::abs(term) > std::abs(sum) * precision; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * commonFactor(a, x);
}

// Q(a, x) from its continued fraction
//   Q(a, x) = e^−x x^a / Γ(a) · 1 / (β₀ + α₁ / (β₁ + α₂ / (β₂ + …))),
//   β_n = x + 2n + 1 − a, α_n = −n (n − a),
// which converges quickly for x ≥ a + 1. The modified Lentz method carries the convergents
// A_n / B_n as the steps A_n / A_n−1 and B_n / B_n−1, which stay of moderate size.
double upperGammaByContinuedFraction(double a, double x)
{
    double b = x + 1 - a;
    double numeratorStep = 1 / tiny; // A_1 / A_0, where A_0 = 0 is taken as tiny
    double denominatorStep = b;      // B_1 / B_0
    double fraction = 1 / b;
    for (int n = 1; n < maxSteps; ++n) {
        const double partialNumerator = -n * (n - a);
        b += 2;
        denominatorStep = b + partialNumerator / denominatorStep;
        if (std::abs(denominatorStep) < tiny)
            denominatorStep = tiny;
        numeratorStep = b + partialNumerator / numeratorStep;
        if (std::abs(numeratorStep) < tiny)
            numeratorStep = tiny;
        const double change = numeratorStep / denominatorStep;
        fraction *= change;
        if (std::abs(change - 1) <= precision)
            break;
    }
    return fraction * commonFactor(a, x);
}
} // namespace

double upperRegularizedGamma(double a, double x)
{
    if (!(a > 0) || !(x >= 0))
        return notANumber;
    if (x == 0)
        return 1;
    if (std::isinf(x))
        return 0;
    return x < a + 1 ? 1 - lowerGammaBySeries(a, x) : upperGammaByContinuedFraction(a, x);
}

double chiSquaredPValue(double statistic, int degreesOfFreedom)
{
    if (degreesOfFreedom < 1)
        return notANumber;
    return upperRegularizedGamma(degreesOfFreedom / 2.0, statistic / 2);
}

ChiSquaredFit chiSquaredFit(const std::vector<double>& observed,
                            const std::vector<double>& expected)
{
    if (observed.size() != expected.size())
        throw std::invalid_argument("chiSquaredFit: observed and expected differ in length");
    ChiSquaredFit fit;
    int categories = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!(expected[i] > 0))
            continue;
        const double difference = observed[i] - expected[i];
        fit.statistic += difference * difference / expected[i];
        ++categories;
    }
    // The counts add up to a total fixed before the first draw, the places filled over all
    // cycles, so all but one of them are free. The expectation comes from the exact law,
    // not from these counts, so no further degree is spent on estimating it.
    fit.degreesOfFreedom = categories - 1;
    fit.pValue = chiSquaredPValue(fit.statistic, fit.degreesOfFreedom);
    return fit;
}
