// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/chart/ChartGeometry.h"
#include "components/chart/TRChartBarItem.h"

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
// the order they were added. Dragging with the left button inside the plot area pans both axes.
// A screen reader reads it as a table of the bars (TRChartAccessible).
class TRChart : public QWidget
{
    Q_OBJECT

public:
    explicit TRChart(QWidget* parent = nullptr);

    void ClearItems();

    void SetXRange(double low, double high);
    double XLow() const { return xRange.low; }
    double XHigh() const { return xRange.high; }
    void SetYRange(double low, double high);
    double YLow() const { return yRange.low; }
    double YHigh() const { return yRange.high; }

    void SetXTitle(const QString& title);
    QString XTitle() const { return xTitle; }
    void SetYTitle(const QString& title);
    QString YTitle() const { return yTitle; }

    // Colours of the items added from now on.
    void SetOutlineColor(const QColor& color);
    QColor OutlineColor() const { return outlineColor; }
    void SetFillColor(const QColor& color);
    QColor FillColor() const { return fillColor; }

    // The angle is clamped to 0..180 degrees.
    void AddBar(double x1, double y1, double x2, double y2, int depth, int angle);
    const QList<TRChartBarItem>& Items() const { return items; }

    // Draws the chart again at once from the current axes and items.
    void Redraw();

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
    void panTo(QPoint position);
    void showCursorFor(QPoint position);
    // The axes' ranges are part of what a screen reader reads of the chart.
    void announceAxesChanged();

    Range xRange{0.0, 1.0};
    Range yRange{0.0, 1.0};
    QString xTitle;
    QString yTitle;
    QColor outlineColor = Qt::black;
    QColor fillColor = Qt::white;
    QList<TRChartBarItem> items;
    const QFont labelFont;
    std::optional<PanStart> panStart;
};
