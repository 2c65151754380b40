/*
 * Turns a mouse drag into a new extent for one widget of an AlignLayout. A left press records the
 * pointer's position and the widget's extent; each move works out the extent from those two, not
 * from the previous move, and hands it to the layout, which places its widgets again at once,
 * until the release ends the drag.
 */
#include "AlignSplitter.h"

#include "AlignLayout.h"

#include <QMouseEvent>
#include <algorithm>

AlignSplitter::AlignSplitter(const QString& objectName, AlignLayout* layout, QWidget* resized,
                             QWidget* parent)
    : QWidget(parent)
    , layout(layout)
    , resized(resized)
{
    setObjectName(objectName);
    // The cursor is chosen once, from the edge known now, so the resized widget must already be in
    // the layout; an unknown one counts as filling.
    setCursor(horizontalBorder() ? Qt::SplitVCursor : Qt::SplitHCursor);
}

bool AlignSplitter::horizontalBorder() const
{
    const AlignLayout::Edge edge = layout->edgeOf(resized);
    return edge == AlignLayout::Edge::Top || edge == AlignLayout::Edge::Bottom;
}

int AlignSplitter::along(QPointF globalPosition) const
{
    // Global positions are used because the bar itself moves during the drag, which would shift
    // local ones.
    return int(horizontalBorder() ? globalPosition.y() : globalPosition.x());
}

// The filling neighbour keeps at least the minimum, as the moved widget does.
int AlignSplitter::largestExtent() const
{
    const QRect room = layout->parentWidget() ? layout->parentWidget()->contentsRect() : QRect();
    const int total = horizontalBorder() ? room.height() : room.width();
    const int thickness = horizontalBorder() ? height() : width();
    // In 400 pixels with a bar 3 thick the limit is 367. The outer max keeps it from falling below
    // the lower bound, as std::clamp requires.
    return std::max(MinimumExtent, total - thickness - MinimumExtent);
}

void AlignSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragging = true;
    pressPosition = along(event->globalPosition());
    pressExtent = layout->extent(resized);
}

void AlignSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return QWidget::mouseMoveEvent(event);
    const AlignLayout::Edge edge = layout->edgeOf(resized);
    const bool growsWithPosition =
        edge == AlignLayout::Edge::Top || edge == AlignLayout::Edge::Left;
    const int moved = along(event->globalPosition()) - pressPosition;
    // A widget at the right or bottom grows as the pointer moves back: pressed at an extent of 200
    // and moved by -15, it becomes 215.
    const int wanted = pressExtent + (growsWithPosition ? moved : -moved);
    layout->setExtent(resized, std::clamp(wanted, MinimumExtent, largestExtent()));
}

void AlignSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
    QWidget::mouseReleaseEvent(event);
}
