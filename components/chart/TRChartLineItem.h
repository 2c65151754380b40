// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

// A line through points in data units, each point marked, drawn over the bars: a series of a
// line chart, or a mark across the plot.
struct TRChartLineItem
{
    QList<QPointF> points;
    QColor color;
    Qt::PenStyle style = Qt::SolidLine;
    bool pointsMarked = true;
};
