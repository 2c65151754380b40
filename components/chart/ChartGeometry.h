// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/chart/ChartAxis.h"

#include <QRect>
#include <QSize>

// Where the chart's plot area lies in a widget of a given size, and how its two axes map data
// to pixels. The plot area runs from the left margin to the width less the right margin and
// from the top margin to the height less the bottom margin, edges included.
class ChartGeometry
{
public:
    static constexpr int leftMargin = 40;
    static constexpr int rightMargin = 20;
    static constexpr int topMargin = 20;
    static constexpr int bottomMargin = 40;

    ChartGeometry(QSize widgetSize, double xLow, double xHigh, double yLow, double yHigh);

    // Never narrower or lower than one pixel, however small the widget.
    QRect plotArea() const { return plot; }
    const ChartAxis& xAxis() const { return horizontal; }
    const ChartAxis& yAxis() const { return vertical; }

    int toPixelX(double x) const { return horizontal.toPixel(x); }
    int toPixelY(double y) const { return vertical.toPixel(y); }

private:
    QRect plot;
    ChartAxis horizontal;
    ChartAxis vertical;
};
