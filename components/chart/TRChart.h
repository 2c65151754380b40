// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/chart/ChartGeometry.h"
#include "components/chart/TRChartBarItem.h"
#include "components/chart/TRChartLineItem.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// A bar chart drawn by hand: a white plot area inside fixed margins, an x axis along its bottom
// edge and a y axis along its left edge, a dotted grid, and a list of 3-D bar items drawn in
// the order they were added, with lines over them. Dragging with the left button inside the plot area pans both axes.
// A screen reader reads it as a table of the bars (TRChartAccessible).
class TRChart : public QWidget
{
    Q_OBJECT

public:
    explicit TRChart(QWidget* parent = nullptr);

    void clearItems();

    void setXRange(double low, double high);
    double xLow() const { return xRange.low; }
    double xHigh() const { return xRange.high; }
    void setYRange(double low, double high);
    double yLow() const { return yRange.low; }
    double yHigh() const { return yRange.high; }

    void setXTitle(const QString& title);
    QString xTitle() const { return xAxisTitle; }
    void setYTitle(const QString& title);
    QString yTitle() const { return yAxisTitle; }

    // Colours of the items added from now on.
    void setOutlineColor(const QColor& color);
    QColor outlineColor() const { return nextOutlineColor; }
    void setFillColor(const QColor& color);
    QColor fillColor() const { return nextFillColor; }

    // The angle is clamped to 0..180 degrees.
    void addBar(double x1, double y1, double x2, double y2, int depth, int angle);
    const QList<TRChartBarItem>& items() const { return barItems; }
    // A line through `points` in the outline colour, its points marked unless asked otherwise.
    void addLine(const QList<QPointF>& points, Qt::PenStyle style = Qt::SolidLine,
                 bool pointsMarked = true);
    const QList<TRChartLineItem>& lines() const { return lineItems; }

    // Draws the chart again at once from the current axes and items.
    void redraw();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Range
    {
        double low;
        double high;
    };
    // Where a pan began, so that each move shifts the ranges by the whole distance since then.
    struct PanStart
    {
        QPoint position;
        Range x;
        Range y;
    };

    ChartGeometry chartGeometry() const;
    void drawXAxis(QPainter& painter, const ChartGeometry& geometry) const;
    void drawYAxis(QPainter& painter, const ChartGeometry& geometry) const;
    void drawPlotArea(QPainter& painter, const ChartGeometry& geometry) const;
    void drawGrid(QPainter& painter, const ChartGeometry& geometry) const;
    void drawBar(QPainter& painter, const ChartGeometry& geometry, const TRChartBarItem& bar) const;
    void drawLine(QPainter& painter, const ChartGeometry& geometry,
                  const TRChartLineItem& line) const;
    void panTo(QPoint position);
    void showCursorFor(QPoint position);
    // The axes' ranges are part of what a screen reader reads of the chart.
    void announceAxesChanged();

    Range xRange{0.0, 1.0};
    Range yRange{0.0, 1.0};
    QString xAxisTitle;
    QString yAxisTitle;
    QColor nextOutlineColor = Qt::black;
    QColor nextFillColor = Qt::white;
    QList<TRChartBarItem> barItems;
    QList<TRChartLineItem> lineItems;
    const QFont labelFont;
    std::optional<PanStart> panStart;
};
