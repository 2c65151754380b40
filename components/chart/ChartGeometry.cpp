// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/ChartGeometry.h"

#include <algorithm>

namespace {

// Lays the plot area inside the margins, then spans both axes over its edge pixels. A 400 by 250
// widget gives corners (40, 20) and (380, 210).
QRect plotAreaOf(QSize widgetSize)
{
    const QPoint topLeft(ChartGeometry::leftMargin, ChartGeometry::topMargin);
    const QPoint bottomRight(
        std::max(topLeft.x(), widgetSize.width() - ChartGeometry::rightMargin),
        std::max(topLeft.y(), widgetSize.height() - ChartGeometry::bottomMargin));
    return QRect(topLeft, bottomRight);
}

} // namespace

// The axes read plot, so it must stay declared before them.
ChartGeometry::ChartGeometry(QSize widgetSize, double xLow, double xHigh, double yLow, double yHigh)
    : plot(plotAreaOf(widgetSize))
    , horizontal(xLow, xHigh, plot.left(), plot.right())
    , vertical(yLow, yHigh, plot.bottom(), plot.top())
{
}
