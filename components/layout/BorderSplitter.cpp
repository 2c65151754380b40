// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/layout/BorderSplitter.h"

#include <QMouseEvent>
#include <algorithm>

// The designed extent stays as given here, while the current one lives only in the resized area's
// fixed size. That lets SplitBand tell how far the bar was dragged.
BorderSplitter::BorderSplitter(const QString& objectName, Qt::Orientation orientation,
                               QWidget* resized, int extent, QWidget* parent)
    : QWidget(parent)
    , areasFollow(orientation)
    , resized(resized)
    , designedExtent(extent)
{
    setObjectName(objectName);
    if (orientation == Qt::Vertical)
        setFixedHeight(thickness);
    else
        setFixedWidth(thickness);
    setExtent(extent);
}

bool BorderSplitter::active() const
{
    return resized->isVisible();
}

int BorderSplitter::along(QPointF globalPosition) const
{
    return int(areasFollow == Qt::Vertical ? globalPosition.y() : globalPosition.x());
}

int BorderSplitter::extent() const
{
    // A fixed size sets minimum and maximum alike, so the minimum is the extent last set, even if
    // the area is hidden or not yet laid out.
    return areasFollow == Qt::Vertical ? resized->minimumHeight() : resized->minimumWidth();
}

void BorderSplitter::setExtent(int extent)
{
    if (areasFollow == Qt::Vertical)
        resized->setFixedHeight(extent);
    else
        resized->setFixedWidth(extent);
}

// The stretching neighbour keeps at least the minimum, as the resized area does.
int BorderSplitter::largestExtent() const
{
    // The bar needs a parent widget by the time it is dragged, since the room is measured there.
    const QRect room = parentWidget()->contentsRect();
    const int total = areasFollow == Qt::Vertical ? room.height() : room.width();
    return std::max(minimumExtent, total - thickness - minimumExtent);
}

void BorderSplitter::enterEvent(QEnterEvent* event)
{
    // Chosen anew at each entry, because the area may have been hidden or shown since the last
    // one.
    if (!active())
        unsetCursor();
    else
        setCursor(areasFollow == Qt::Vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
    QWidget::enterEvent(event);
}

void BorderSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !active())
        return QWidget::mousePressEvent(event);
    dragging = true;
    pressPosition = along(event->globalPosition());
    pressExtent = extent();
}

void BorderSplitter::mouseMoveEvent(QMouseEvent* event)
{
    // If the area is hidden during a drag, moves change nothing, but the drag itself lasts until
    // the left button is released.
    if (!dragging || !active())
        return QWidget::mouseMoveEvent(event);
    const int moved = along(event->globalPosition()) - pressPosition;
    // The area lies before the bar, so it grows with the position: pressed at 500 with an extent
    // of 200, a move to 540 gives 240.
    setExtent(std::clamp(pressExtent + moved, minimumExtent, largestExtent()));
}

void BorderSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
    QWidget::mouseReleaseEvent(event);
}

#include "moc_BorderSplitter.cpp"
