// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/chart/ChartGeometry.h"
#include "components/chart/TRChartBarItem.h"

#include <QPoint>
#include <QPolygon>
#include <QRect>

// The three faces of a bar item in pixels. The top and side faces are the front face's top and
// right edges moved by the depth offset; for an angle above 90 degrees the side face stands on
// the left instead.
class BarFaces
{
public:
    BarFaces(const ChartGeometry& geometry, const TRChartBarItem& bar);

    // How far the back of the bar lies from its front: depth pixels in the direction of angle,
    // counter-clockwise from the right, each coordinate rounded (y grows downwards).
    static QPoint depthOffset(int depth, int angle);

    QPolygon topFace() const { return top; }
    QPolygon sideFace() const { return side; }
    // The pixels the front face covers, both corners included.
    QRect frontFace() const { return front; }

private:
    QPolygon top;
    QPolygon side;
    QRect front;
};
