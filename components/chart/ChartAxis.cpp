// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/ChartAxis.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Positions that lie within this fraction of a spacing of a range end count as on it, so that
// rounding in the division does not lose the tick at the end.
constexpr double endTolerance = 1e-9;
constexpr double minimumGridSpacing = 2.0;
constexpr double minimumShortTickSpacing = 3.0;
constexpr int minimumLabelledTicks = 3;
// From a step no wider than about the range, this many steps down the 1-2-5 ladder reach a
// third of it, where three ticks always fit.
constexpr int maximumStepReductions = 4;

double powerOfTenBelow(double value)
{
    // A negative power as the reciprocal of a positive one: mingw-w64's pow(10, -n) can be a
    // few units in the last place off, and the ticks would no longer fall on the range's ends.
    const double exponent = std::floor(std::log10(value));
    return exponent < 0 ? 1.0 / std::pow(10.0, -exponent) : std::pow(10.0, exponent);
}

// The smallest of 1, 2 or 5 times a power of ten that is not below value.
double niceStepAtLeast(double value)
{
    const double power = powerOfTenBelow(value);
    for (double mantissa : {1.0, 2.0, 5.0}) {
        if (mantissa * power >= value)
            return mantissa * power;
    }
    return 10.0 * power;
}

// The next step below a nice one: 5 -> 2 -> 1 -> 0.5.
double niceStepBelow(double step)
{
    const double power = powerOfTenBelow(step);
    const double mantissa = std::round(step / power);
    if (mantissa >= 5.0)
        return 2.0 * power;
    if (mantissa >= 2.0)
        return power;
    return 0.5 * power;
}

bool usableStep(double step)
{
    return std::isfinite(step) && step > 0.0;
}

} // namespace

ChartAxis::ChartAxis(double low, double high, int firstPixel, int lastPixel)
    : lowEnd(low)
    , highEnd(high)
    , firstPixel(firstPixel)
    , lastPixel(lastPixel)
{
}

int ChartAxis::roundToPixel(double position)
{
    if (std::isnan(position))
        return 0;
    return int(std::round(std::clamp(position, double(-pixelLimit), double(pixelLimit))));
}

bool ChartAxis::mappable() const
{
    return std::isfinite(lowEnd) && std::isfinite(highEnd) && halfSpan() != 0.0 &&
           firstPixel != lastPixel;
}

// Half of every difference stays finite for any finite ends, even -1e308 to 1e308.
double ChartAxis::halfSpan() const
{
    return highEnd / 2 - lowEnd / 2;
}

int ChartAxis::toPixel(double value) const
{
    if (!mappable() || std::isnan(value))
        return firstPixel;
    const double fraction = (value / 2 - lowEnd / 2) / halfSpan();
    return roundToPixel(firstPixel + fraction * (lastPixel - firstPixel));
}

double ChartAxis::toDataDelta(int pixels) const
{
    if (!mappable())
        return 0.0;
    return pixels * (halfSpan() / (lastPixel - firstPixel)) * 2;
}

double ChartAxis::pixelSpacing(double spacing) const
{
    if (!mappable())
        return 0.0;
    return std::abs(spacing / 2 / halfSpan() * (lastPixel - firstPixel));
}

QList<double> ChartAxis::multiples(double from, double to, double spacing, bool includeTo) const
{
    QList<double> positions;
    if (!mappable() || !usableStep(spacing))
        return positions;
    const double firstIndex = std::ceil(from / spacing - endTolerance);
    const double lastIndex = includeTo ? std::floor(to / spacing + endTolerance)
                                       : std::ceil(to / spacing - endTolerance) - 1;
    // More positions than pixels could not be told apart; the cap also bounds the loop when
    // the indices are too large for consecutive ones to differ.
    const double count =
        std::min(lastIndex - firstIndex + 1, double(std::abs(lastPixel - firstPixel) + 1));
    if (!(count > 0))
        return positions;
    for (int index = 0; index < int(count); ++index)
        positions.append((firstIndex + index) * spacing);
    return positions;
}

QList<double> ChartAxis::gridLines(double spacing) const
{
    if (pixelSpacing(spacing) < minimumGridSpacing)
        return {};
    return multiples(lowEnd, highEnd, spacing, false);
}

QList<double> ChartAxis::ticks(double step) const
{
    return multiples(std::min(lowEnd, highEnd), std::max(lowEnd, highEnd), step, true);
}

double ChartAxis::tickStep(double minimumPixelSpacing, double minimumStep) const
{
    const double pixelsPerUnit = pixelSpacing(1.0);
    if (!(pixelsPerUnit > 0.0))
        return 0.0;
    // A short axis may ask for a step far wider than its range; no step beyond half the range
    // can give three ticks, so the search starts from there at most.
    const double widest = niceStepAtLeast(std::abs(halfSpan()));
    double step = std::min(
        niceStepAtLeast(std::max(minimumPixelSpacing / pixelsPerUnit, minimumStep)), widest);
    for (int reduction = 0; reduction < maximumStepReductions && usableStep(step) &&
                            ticks(step).size() < minimumLabelledTicks;
         ++reduction)
        step = niceStepBelow(step);
    return usableStep(step) ? step : 0.0;
}

QList<double> ChartAxis::shortTicks(double step) const
{
    if (!usableStep(step))
        return {};
    // Halves between steps of 1 and 2, fifths between steps of 5.
    const double mantissa = std::round(step / powerOfTenBelow(step));
    const double shortStep = mantissa >= 5.0 ? step / 5.0 : step / 2.0;
    if (pixelSpacing(shortStep) < minimumShortTickSpacing)
        return {};
    return ticks(shortStep);
}
