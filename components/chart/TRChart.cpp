// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/TRChart.h"

#include "components/chart/BarFaces.h"
#include "components/chart/PainterStateGuard.h"
#include "components/chart/TickLabels.h"
#include "components/fonts/PixelFont.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Paints bars and lines over two labelled axes and lets a left-button drag pan both ranges.
// Changes to items, ranges and titles are stored and only request a repaint; paintEvent later
// derives a fresh geometry from the current size and ranges and draws the axes, then the plot area
// with grid, bars and lines. Colours have to be set before the add call that should use them,
// since each item takes the colours current at that moment. A press in the plot area records the
// starting ranges, moves shift from that record, and the release ends the pan and notifies
// accessibility clients.
constexpr double xGridSpacing = 1.0;
constexpr double yGridSpacing = 50.0;
const QColor GridColor(192, 192, 192);
constexpr int longTickLength = 5;
constexpr int shortTickLength = 3;
constexpr int labelGap = 2;
constexpr int xTitleBelowAxis = 20;
constexpr int yTitleAbovePlot = 16;
// x labels are whole numbers, so a finer labelled step would leave ticks without labels.
constexpr double xMinimumStep = 1.0;
// Zero sets no lower bound, so the y step may be a fraction and depends on the label height alone.
constexpr double yMinimumStep = 0.0;
constexpr int labelPixelSize = 13;
// Leaves a plot area spanning 80 by 20 pixels between the margins, 140 by 80 in all.
const QSize MinimumSize(ChartGeometry::leftMargin + ChartGeometry::rightMargin + 80,
                        ChartGeometry::topMargin + ChartGeometry::bottomMargin + 20);
const QSize PreferredSize(400, 250);
// A line's stroke and the dots on its points.
constexpr double lineWidth = 2.0;
constexpr double pointRadius = 3.0;

// The rectangle whose 1-pixel outline runs along the edge pixels of `pixels`: a stroked
// rectangle covers one pixel more than its size to the right and below.
QRect outlineOf(const QRect& pixels)
{
    // Columns 0 to 9 become a rectangle of width 9, whose outline again covers columns 0 to 9.
    return pixels.adjusted(0, 0, -1, -1);
}

} // namespace

TRChart::TRChart(QWidget* parent)
    : QWidget(parent)
    , labelFont(pixelFont(QStringLiteral("MS Sans Serif"), labelPixelSize))
{
    // Qt then no longer clears the widget before painting, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button pressed set the cursor for plot area and margins.
    setMouseTracking(true);
}

// Ranges, titles and the colours for the next items stay as they are.
void TRChart::clearItems()
{
    barItems.clear();
    lineItems.clear();
    update();
}

// Any pair is stored as given, since ChartAxis copes with reversed, empty or infinite ranges.
// Accessibility clients hear of the new range only through redraw().
void TRChart::setXRange(double low, double high)
{
    xRange = {low, high};
    update();
}

void TRChart::setYRange(double low, double high)
{
    yRange = {low, high};
    update();
}

void TRChart::setXTitle(const QString& title)
{
    xAxisTitle = title;
    update();
}

void TRChart::setYTitle(const QString& title)
{
    yAxisTitle = title;
    update();
}

// No repaint is needed: items already added keep their own colours.
void TRChart::setOutlineColor(const QColor& color)
{
    nextOutlineColor = color;
}

void TRChart::setFillColor(const QColor& color)
{
    nextFillColor = color;
}

void TRChart::addBar(double x1, double y1, double x2, double y2, int depth, int angle)
{
    // Between 0 and 180 degrees the depth never points downwards, which the top face relies on; an
    // angle of 200 is stored as 180.
    barItems.append(
        {x1, y1, x2, y2, depth, std::clamp(angle, 0, 180), nextOutlineColor, nextFillColor});
    update();
}

void TRChart::addLine(const QList<QPointF>& points, Qt::PenStyle style, bool pointsMarked)
{
    // A line and its dots take the outline colour; the fill colour plays no part.
    lineItems.append({points, nextOutlineColor, style, pointsMarked});
    update();
}

void TRChart::redraw()
{
    update();
    // A screen reader reads the bars and axes anew, as the eye sees them anew.
    QAccessibleTableModelChangeEvent barsChanged(this,
                                                 QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&barsChanged);
    announceAxesChanged();
}

// Kept apart from the model reset because a pan changes the axes but not the bars.
void TRChart::announceAxesChanged()
{
    QAccessibleEvent axesChanged(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&axesChanged);
}

QSize TRChart::sizeHint() const
{
    return PreferredSize;
}

QSize TRChart::minimumSizeHint() const
{
    return MinimumSize;
}

// Computed on each call, so painting and mouse handling agree and nothing has to be refreshed
// after a resize.
ChartGeometry TRChart::chartGeometry() const
{
    return ChartGeometry(size(), xRange.low, xRange.high, yRange.low, yRange.high);
}

// The background comes first because it covers everything. The plot area comes last: its white
// fill overlaps the axis lines and the inner ends of the ticks, and its outline then redraws that
// edge.
void TRChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ChartGeometry geometry = chartGeometry();
    // The margins share the button face of the panels around the chart.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setFont(labelFont);
    drawXAxis(painter, geometry);
    drawYAxis(painter, geometry);
    drawPlotArea(painter, geometry);
}

void TRChart::drawXAxis(QPainter& painter, const ChartGeometry& geometry) const
{
    const QRect plot = geometry.plotArea();
    const ChartAxis& axis = geometry.xAxis();
    const QFontMetrics metrics(labelFont);
    const int labelTop = plot.bottom() + longTickLength + labelGap;

    // Either end may have the longer label, as in -100 to 20, so both are measured, rounded as
    // whole numbers.
    const int widestLabel =
        std::max(metrics.horizontalAdvance(TickLabels::xLabel(std::round(axis.low()))),
                 metrics.horizontalAdvance(TickLabels::xLabel(std::round(axis.high()))));
    // Two average characters are added to the label width to keep neighbouring labels apart.
    const double step = axis.tickStep(widestLabel + 2 * metrics.averageCharWidth(), xMinimumStep);
    const QList<double> labelledTicks = axis.ticks(step);

    PainterStateGuard guard(painter);
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Short ticks also fall on the labelled positions, where the longer strokes drawn next cover
    // them.
    for (double value : axis.shortTicks(step)) {
        const int x = axis.toPixel(value);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + shortTickLength);
    }
    for (double value : labelledTicks) {
        const int x = axis.toPixel(value);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + longTickLength);
    }

    painter.setPen(palette().color(QPalette::WindowText));
    // A rectangle of zero width centres the text on its tick, and TextDontClip lets it spill out
    // on both sides.
    for (double value : labelledTicks)
        painter.drawText(QRect(axis.toPixel(value), labelTop, 0, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                         TickLabels::xLabel(value));
    painter.drawText(
        QRect(plot.left(), plot.bottom() + xTitleBelowAxis, plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, xAxisTitle);
}

void TRChart::drawYAxis(QPainter& painter, const ChartGeometry& geometry) const
{
    const QRect plot = geometry.plotArea();
    const ChartAxis& axis = geometry.yAxis();
    const QFontMetrics metrics(labelFont);
    const int labelRight = plot.left() - longTickLength - labelGap;
    const double span = std::abs(axis.high() - axis.low());
    // Labels stack vertically here, so the text height decides the spacing, not the text width.
    const double step = axis.tickStep(metrics.height() + labelGap, yMinimumStep);
    const QList<double> labelledTicks = axis.ticks(step);

    PainterStateGuard guard(painter);
    painter.setPen(Qt::black);
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    for (double value : axis.shortTicks(step)) {
        const int y = axis.toPixel(value);
        painter.drawLine(plot.left() - shortTickLength, y, plot.left(), y);
    }
    for (double value : labelledTicks) {
        const int y = axis.toPixel(value);
        painter.drawLine(plot.left() - longTickLength, y, plot.left(), y);
    }

    painter.setPen(palette().color(QPalette::WindowText));
    // With zero height the text is centred on the tick's row; its right edge ends 2 pixels short
    // of the long tick.
    for (double value : labelledTicks)
        painter.drawText(QRect(0, axis.toPixel(value), labelRight, 0),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         TickLabels::yLabel(value, span));
    painter.drawText(QRect(plot.left(), plot.top() - yTitleAbovePlot, 0, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, yAxisTitle);
}

void TRChart::drawPlotArea(QPainter& painter, const ChartGeometry& geometry) const
{
    const QRect plot = geometry.plotArea();
    PainterStateGuard guard(painter);
    painter.fillRect(plot, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outlineOf(plot));

    // Items may reach far beyond the range, so without the clip they would paint over the labels
    // in the margins. Grid, bars and lines follow in that order, each over the one before, and
    // later bars cover earlier ones.
    painter.setClipRect(plot);
    drawGrid(painter, geometry);
    for (const TRChartBarItem& bar : barItems)
        drawBar(painter, geometry, bar);
    for (const TRChartLineItem& line : lineItems)
        drawLine(painter, geometry, line);
}

void TRChart::drawLine(QPainter& painter, const ChartGeometry& geometry,
                       const TRChartLineItem& line) const
{
    PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // Through the middle of each point's pixel, as a stroke of the axes runs.
    QPolygonF pixels;
    for (const QPointF& point : line.points)
        pixels << QPointF(geometry.toPixelX(point.x()) + 0.5, geometry.toPixelY(point.y()) + 0.5);
    painter.setPen(QPen(line.color, lineWidth, line.style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(pixels);
    if (!line.pointsMarked)
        return;
    // Without a pen the dots keep their radius of 3 and stay solid even when the line is dashed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(line.color);
    for (const QPointF& pixel : pixels)
        painter.drawEllipse(pixel, pointRadius, pointRadius);
}

void TRChart::drawGrid(QPainter& painter, const ChartGeometry& geometry) const
{
    const QRect plot = geometry.plotArea();
    PainterStateGuard guard(painter);
    painter.setPen(QPen(GridColor, 1, Qt::DotLine));
    // Lines closer than 2 pixels are left out: over 340 pixels, a range of 0 to 200 has 1.7 pixels
    // per unit and gets no vertical lines.
    for (double value : geometry.xAxis().gridLines(xGridSpacing)) {
        const int x = geometry.toPixelX(value);
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    for (double value : geometry.yAxis().gridLines(yGridSpacing)) {
        const int y = geometry.toPixelY(value);
        painter.drawLine(plot.left(), y, plot.right(), y);
    }
}

void TRChart::drawBar(QPainter& painter, const ChartGeometry& geometry,
                      const TRChartBarItem& bar) const
{
    if (!bar.isDrawable())
        return;
    const BarFaces faces(geometry, bar);
    PainterStateGuard guard(painter);
    painter.setPen(QPen(bar.outline, 1));
    painter.setBrush(bar.fill);
    // The front goes last so that its outline lies on top along the edges it shares with the other
    // two faces.
    painter.drawPolygon(faces.topFace());
    painter.drawPolygon(faces.sideFace());
    painter.drawRect(outlineOf(faces.frontFace()));
}

void TRChart::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Other presses go to the base class, which ignores them so that the parent widget can receive
    // them.
    if (event->button() != Qt::LeftButton || !chartGeometry().plotArea().contains(position)) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The ranges are kept with the position so that each move is worked out from the start and
    // rounding errors do not add up.
    panStart = PanStart{position, xRange, yRange};
    setCursor(Qt::ClosedHandCursor);
}

void TRChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // A pan goes on even when the mouse leaves the plot area; only the press has to be inside.
    if (panStart)
        panTo(position);
    else
        showCursorFor(position);
}

void TRChart::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a pan leaves the pan running.
    if (event->button() != Qt::LeftButton || !panStart) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    panStart.reset();
    showCursorFor(event->position().toPoint());
    // Announced once at the end of the pan rather than on each move.
    announceAxesChanged();
}

// Call only while panStart is set. With 0 to 34 over 340 pixels, a drag of 50 pixels to the right
// gives a delta of 5 and the range -5 to 29.
void TRChart::panTo(QPoint position)
{
    const QPoint distance = position - panStart->position;
    // Uses the starting ranges, not the current ones, because the distance is also counted from
    // the start.
    const ChartGeometry start(size(), panStart->x.low, panStart->x.high, panStart->y.low,
                              panStart->y.high);
    // The data under the mouse stays under it; a shift that would leave a range not finite
    // keeps the range where it was.
    const auto shifted = [](Range range, double delta) {
        const Range moved{range.low - delta, range.high - delta};
        return std::isfinite(moved.low) && std::isfinite(moved.high) ? moved : range;
    };
    xRange = shifted(panStart->x, start.xAxis().toDataDelta(distance.x()));
    // The y axis runs upwards, so a downward drag gives a negative delta: 19 of 190 pixels turns 0
    // to 100 into 10 to 110.
    yRange = shifted(panStart->y, start.yAxis().toDataDelta(distance.y()));
    // A burst of moves between two frames then costs one paint, not one each.
    update();
}

void TRChart::showCursorFor(QPoint position)
{
    setCursor(chartGeometry().plotArea().contains(position) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

#include "moc_TRChart.cpp"
