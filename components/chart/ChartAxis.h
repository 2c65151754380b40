// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// One axis of the chart: a data range laid linearly over a run of pixels, its lower end on
// firstPixel and its upper end on lastPixel (for the y axis the first pixel is the bottom one).
// Any range is accepted, reversed, empty or not finite; a range that cannot be laid over the
// pixels puts every value on the first pixel, and positions are never more than one per pixel.
class ChartAxis
{
public:
    // Pixel positions are held within this distance of the origin, so that values far outside
    // the range still convert to int and stay within what the painter handles.
    static constexpr int pixelLimit = 100000;

    ChartAxis(double low, double high, int firstPixel, int lastPixel);

    double low() const { return lowEnd; }
    double high() const { return highEnd; }

    // Nearest pixel of a value; a value that is not a number goes to the first pixel.
    int toPixel(double value) const;
    // A distance along the axis in pixels, as a distance in data units (0 if not mappable).
    double toDataDelta(int pixels) const;

    // Multiples of spacing from the lower end up to, not including, the upper end; none when
    // they would stand closer than 2 pixels.
    QList<double> gridLines(double spacing) const;
    // A step of 1, 2 or 5 times a power of ten, not below minimumStep unless that leaves fewer
    // than three ticks, and wide enough to keep labelled ticks minimumPixelSpacing apart where
    // three of them still fit. 0 for a range that cannot be mapped.
    double tickStep(double minimumPixelSpacing, double minimumStep) const;
    // Multiples of step within the range, ends included.
    QList<double> ticks(double step) const;
    // The unlabelled ticks between those of step; none when closer than 3 pixels.
    QList<double> shortTicks(double step) const;

    // Rounds a pixel position given in double, clamped to pixelLimit; not a number gives 0.
    static int roundToPixel(double position);

private:
    bool mappable() const;
    double halfSpan() const;
    double pixelSpacing(double spacing) const;
    QList<double> multiples(double from, double to, double spacing, bool includeTo) const;

    double lowEnd;
    double highEnd;
    int firstPixel;
    int lastPixel;
};
