// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/BarFaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

// Turns a bar given in data units into pixel faces: the front from its two corners, taken in
// either order, then top and side by shifting front edges by the rounded depth offset.
BarFaces::BarFaces(const ChartGeometry& geometry, const TRChartBarItem& bar)
{
    const int x1 = geometry.toPixelX(bar.x1);
    const int x2 = geometry.toPixelX(bar.x2);
    const int y1 = geometry.toPixelY(bar.y1);
    const int y2 = geometry.toPixelY(bar.y2);
    int left = std::min(x1, x2);
    int right = std::max(x1, x2);
    const int upper = std::min(y1, y2);
    const int lower = std::max(y1, y2);
    front = QRect(QPoint(left, upper), QPoint(right, lower));

    const QPoint offset = depthOffset(bar.depth, bar.angle);
    // Above 90 degrees the offset points left, so after the swap "right" holds the left edge and
    // the side face is built there.
    if (bar.angle > 90)
        std::swap(left, right);
    top = QPolygon({QPoint(left, upper), QPoint(left, upper) + offset,
                    QPoint(right, upper) + offset, QPoint(right, upper)});
    side = QPolygon({QPoint(right, upper) + offset, QPoint(right, upper), QPoint(right, lower),
                     QPoint(right, lower) + offset});
}

QPoint BarFaces::depthOffset(int depth, int angle)
{
    // Depth 10 at 45 degrees gives 7.07 both ways, so the offset is (7, -7).
    const double radians = angle * std::numbers::pi / 180.0;
    return QPoint(ChartAxis::roundToPixel(std::cos(radians) * depth),
                  -ChartAxis::roundToPixel(std::sin(radians) * depth));
}
