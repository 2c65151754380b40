// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/TickLabels.h"

#include <cmath>

namespace {

constexpr double wholeNumberTolerance = 1e-6;
constexpr double exponentAbove = 1e6;
constexpr double exponentBelow = 1e-4;
constexpr double noDecimalsFrom = 100.0;
constexpr int exponentDigits = 2;

// QString::number never looks at the locale, which keeps the point as the separator.
QString formatted(double value, char format, int precision)
{
    // A tick computed as -0 × step would otherwise read "-0".
    const double withoutNegativeZero = value == 0.0 ? 0.0 : value;
    return QString::number(withoutNegativeZero, format, precision);
}

} // namespace

namespace TickLabels {

QString xLabel(double value)
{
    const double whole = std::round(value);
    if (!std::isfinite(value) || std::abs(value - whole) > wholeNumberTolerance)
        return {};
    return formatted(whole, 'f', 0);
}

std::optional<int> yDecimals(double span)
{
    span = std::abs(span);
    if (!std::isfinite(span) || span >= exponentAbove || span <= exponentBelow)
        return std::nullopt;
    if (span >= noDecimalsFrom)
        return 0;
    return 2 - int(std::round(std::log(span) / 2.5));
}

QString yLabel(double value, double span)
{
    if (const std::optional<int> decimals = yDecimals(span))
        return formatted(value, 'f', *decimals);
    return formatted(value, 'e', exponentDigits);
}

} // namespace TickLabels
