// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "objective/TObjectiveFunction.h"

#include "containers/TMyRealVect.h"

#include <cmath>
#include <vector>

namespace {
// Scores a vector of reals with one of six functions picked by number. Evaluate copies the items
// into a plain vector and passes it to the matching helper. The helpers compute each term in long
// double but round the running total to double after every term, so the last digits depend on that
// rounding and on the order of the items.
constexpr long double twoPi = 6.283185307179586477L;

double sphere(const std::vector<double>& x)
{
    double sum = 0.0;
    for (const long double xi : x)
        sum = double(sum + xi * xi);
    return sum;
}

double rosenbrock(const std::vector<double>& x)
{
    double sum = 0.0;
    // Written as i + 1 < size because size() − 1 would wrap round for an empty vector. A single
    // item has no neighbour and scores 0.
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const long double xi = x[i];
        const long double next = x[i + 1];
        // For x = (1, 2) the term is 100 · (1 − 2)² + 0 = 100; for (1, 1) it is 0.
        const long double term =
            100.0L * (xi * xi - next) * (xi * xi - next) + (1.0L - xi) * (1.0L - xi);
        sum = double(sum + term);
    }
    return sum;
}

double griewank(const std::vector<double>& x)
{
    double sumOfSquares = 0.0;
    double product = 1.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double xi = x[i];
        sumOfSquares = double(sumOfSquares + xi * xi / 4000.0L);
        // The divisor is the root of the position counted from 1, so the first item is divided by
        // 1 and not by 0.
        product = double(product * std::cos(xi / std::sqrt(static_cast<long double>(i + 1))));
    }
    // Combined in extended precision and rounded once, as the terms are: two 64-bit roundings
    // can miss the nearest double by one unit in the last place (x = 3 does).
    return double(static_cast<long double>(sumOfSquares) - product + 1.0L);
}

double rastrigin(const std::vector<double>& x)
{
    double sum = 0.0;
    for (const long double xi : x)
        sum = double(sum + (xi * xi - 10.0L * std::cos(twoPi * xi)));
    // Each item at 0 has added −10, so 10 per item brings the zero vector to 0.
    return sum + 10.0 * double(x.size());
}

double signedRootWeighted(const std::vector<double>& x)
{
    double sum = 0.0;
    // The root is taken of the magnitude and the factor xi restores the sign: 4 adds 8, −4 adds
    // −8.
    for (const long double xi : x)
        sum = double(sum + xi * std::sqrt(std::fabs(xi)));
    return sum;
}

double plainSum(const std::vector<double>& x)
{
    double sum = 0.0;
    for (const long double xi : x)
        sum = double(sum + xi);
    return sum;
}
} // namespace

double TObjectiveFunction::Evaluate(const TMyRealVect& x, int functionNo) const
{
    // An empty vector scores 0 silently: asking its length would report it to the user.
    if (x.IsEmpty())
        return 0.0;
    std::vector<double> values(static_cast<std::size_t>(x.GetListLength()));
    // The source list is read from item 1, the copy is filled from index 0.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = x.GetListItem(int(i + 1));

    switch (functionNo) {
    case 0:
        return sphere(values);
    case 1:
        return rosenbrock(values);
    case 2:
        return griewank(values);
    case 3:
        return rastrigin(values);
    case 4:
        return signedRootWeighted(values);
    case 5:
        return plainSum(values);
    // An unknown number scores 0, which a caller cannot tell from a genuine score of 0.
    default:
        return 0.0;
    }
}
