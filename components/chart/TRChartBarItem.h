// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <cmath>

// One bar of the chart: the corners of its front face in data units, and how far (depth, in
// pixels) and in which direction (angle, in degrees from the right, counter-clockwise) its top
// and side faces reach behind it.
struct TRChartBarItem
{
    double x1;
    double y1;
    double x2;
    double y2;
    int depth;
    int angle;
    QColor outline;
    QColor fill;

    // A corner that is not a number has no place on the chart.
    bool isDrawable() const
    {
        return !std::isnan(x1) && !std::isnan(y1) && !std::isnan(x2) && !std::isnan(y2);
    }
};
