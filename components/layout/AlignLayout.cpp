/*
 * Keeps a list of entries, each pairing a layout item with an edge and an extent, and turns it
 * into rectangles. setGeometry walks the list once, cutting each shown entry's strip from the
 * rectangle still left, so list order decides which strips reach into the corners. setExtent
 * changes one entry and runs that walk again at once. The list owns its items but not the widgets
 * in them.
 */
#include "AlignLayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

AlignLayout::AlignLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AlignLayout::~AlignLayout()
{
    // QLayout leaves its items to the subclass, so they are deleted here while the list still
    // exists. Deleting a QWidgetItem leaves its widget alive.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void AlignLayout::addWidget(QWidget* widget, Edge edge, int extent)
{
    // Gives the widget the layout's parent widget as its parent; the QWidgetItem made next does
    // not do that.
    addChildWidget(widget);
    entries.append({new QWidgetItem(widget), edge, extent});
    invalidate();
}

void AlignLayout::addItem(QLayoutItem* item)
{
    entries.append({item, Edge::Fill, 0});
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index past the end is an
    // ordinary call.
    return index >= 0 && index < entries.size() ? entries[index].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= entries.size())
        return nullptr;
    // The caller now owns the item.
    return entries.takeAt(index).item;
}

const AlignLayout::Entry* AlignLayout::entryOf(const QWidget* widget) const
{
    const auto found = std::find_if(entries.begin(), entries.end(), [widget](const Entry& entry) {
        return entry.item->widget() == widget;
    });
    return found == entries.end() ? nullptr : &*found;
}

int AlignLayout::extent(const QWidget* widget) const
{
    const Entry* entry = entryOf(widget);
    return entry ? entry->extent : 0;
}

void AlignLayout::setExtent(const QWidget* widget, int extent)
{
    // The pointer leads into the list's own storage and holds only until entries are added or
    // taken.
    if (Entry* entry = const_cast<Entry*>(entryOf(widget))) {
        entry->extent = std::max(0, extent);
        invalidate();
        // Places the widgets now instead of at the layout request that invalidate posts, so a
        // dragged border keeps up with the pointer.
        if (parentWidget())
            setGeometry(parentWidget()->contentsRect());
    }
}

AlignLayout::Edge AlignLayout::edgeOf(const QWidget* widget) const
{
    const Entry* entry = entryOf(widget);
    return entry ? entry->edge : Edge::Fill;
}

QSize AlignLayout::totalSize(bool minimum) const
{
    int width = 0;
    int height = 0;
    for (const Entry& entry : entries) {
        if (entry.item->isEmpty())
            continue;
        const QSize wanted = minimum ? entry.item->minimumSize() : entry.item->sizeHint();
        switch (entry.edge) {
        case Edge::Top:
        case Edge::Bottom:
            height += entry.extent;
            width = std::max(width, wanted.width());
            break;
        case Edge::Left:
        case Edge::Right:
            width += entry.extent;
            height = std::max(height, wanted.height());
            break;
        case Edge::Fill:
            width += wanted.width();
            height += wanted.height();
            break;
        }
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

QSize AlignLayout::sizeHint() const
{
    return totalSize(false);
}

QSize AlignLayout::minimumSize() const
{
    // The window may be made smaller than its parts: they are then cut, as they were placed.
    return QSize(0, 0);
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // This is the rectangle stored by the call above less the margins, so that call has to come
    // first.
    QRect rest = contentsRect();
    for (const Entry& entry : entries) {
        if (entry.item->isEmpty())
            continue;
        // A strip never takes more than is left: an extent of 50 with 30 left gives 30, and the
        // next strip on that axis gets 0.
        const int across = entry.edge == Edge::Top || entry.edge == Edge::Bottom
                               ? std::min(entry.extent, std::max(0, rest.height()))
                               : std::min(entry.extent, std::max(0, rest.width()));
        QRect place;
        switch (entry.edge) {
        case Edge::Top:
            place = QRect(rest.left(), rest.top(), rest.width(), across);
            rest.setTop(rest.top() + across);
            break;
        case Edge::Bottom:
            // QRect's bottom is the last row inside it, hence the 1: with rows 0 to 99 left and 20
            // across, the strip starts at 80 and the rest ends at 79.
            place = QRect(rest.left(), rest.bottom() - across + 1, rest.width(), across);
            rest.setBottom(rest.bottom() - across);
            break;
        case Edge::Left:
            place = QRect(rest.left(), rest.top(), across, rest.height());
            rest.setLeft(rest.left() + across);
            break;
        case Edge::Right:
            place = QRect(rest.right() - across + 1, rest.top(), across, rest.height());
            rest.setRight(rest.right() - across);
            break;
        case Edge::Fill:
            // The rest is not reduced here, so edge widgets have to be added before the filling
            // one to get room of their own.
            place = rest;
            break;
        }
        entry.item->setGeometry(place);
    }
}
