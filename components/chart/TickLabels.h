// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The texts of the chart's tick labels. They always use a point as the decimal separator,
// whatever the user's regional settings.
namespace TickLabels {

// A whole number with no decimals; empty for a tick that does not lie on a whole number.
QString xLabel(double value);

// Decimals of the y labels for a y range of the given span; none (std::nullopt) means
// exponent notation, used for very wide and very narrow ranges.
std::optional<int> yDecimals(double span);

// A y label in the notation that yDecimals gives for the span.
QString yLabel(double value, double span);

} // namespace TickLabels
