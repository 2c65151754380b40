// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/chart/TRChartAccessible.h"

#include "components/chart/BarFaces.h"
#include "components/chart/ChartGeometry.h"
#include "components/chart/TRChart.h"
#include "components/text/DecimalText.h"

#include <QCoreApplication>

namespace {

// Presents a chart to a screen reader as a table and makes the table's children on demand. The
// table filters the chart's bars down to the drawable ones, and a row number is a position in that
// filtered list. Children are numbered in one flat sequence, which madeChild turns into a kind, a
// row and a column, keeping the id of each child it makes. The cells hold only their place and ask
// the table for texts and rectangles, and the table works these out from the chart's current
// state. The kept ids must be dropped before the table goes, because the cells point back to it.
constexpr int tableColumns = 2;
constexpr int columnHeaderCount = tableColumns;
// Each row holds its header and one cell per column.
constexpr int childrenPerRow = 1 + tableColumns;

// Numbers as a screen reader says them best: with the user's own decimal separator, in the
// digits the screen shows.
QString numberText(double value)
{
    return decimalText(value, 15);
}

} // namespace

// Qt asks a factory once for each class name up the object's inheritance chain, so the exact
// comparison also serves subclasses of TRChart. A null result lets Qt go on to other factories.
QAccessibleInterface* TRChartAccessible::create(const QString& className, QObject* object)
{
    if (className != QLatin1String(TRChart::staticMetaObject.className()))
        return nullptr;
    auto* chart = qobject_cast<TRChart*>(object);
    return chart ? new TRChartAccessible(chart) : nullptr;
}

TRChartAccessible::TRChartAccessible(TRChart* chart)
    : QAccessibleWidget(chart, QAccessible::Table)
{
}

TRChartAccessible::~TRChartAccessible()
{
    // The cells belong to Qt's accessibility cache, not to this object; left there, they would
    // keep a pointer to a destroyed table.
    forgetChildren();
}

const TRChart& TRChartAccessible::chart() const
{
    // The constructor accepts only a TRChart, so the cast needs no check.
    return *static_cast<const TRChart*>(widget());
}

void* TRChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the table base, whose address differs from that of the widget base; a plain
    // `this` turned into void* would be read as the wrong type.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TRChartAccessible::text(QAccessible::Text type) const
{
    // A description set on the widget itself wins over the one composed here.
    if (type != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
        return QAccessibleWidget::text(type);
    return columnDescription(0) + QStringLiteral(", ") + axisRange(0) + QStringLiteral("; ") +
           columnDescription(1) + QStringLiteral(", ") + axisRange(1);
}

QAccessible::State TRChartAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

// Bars with a NaN corner are skipped, so a row is not an index into items(): if the second of
// three bars has one, row 1 is the third bar. Everything that takes a row must look it up in this
// list.
QList<TRChartBarItem> TRChartAccessible::shownBars() const
{
    QList<TRChartBarItem> bars;
    for (const TRChartBarItem& bar : chart().items())
        if (bar.isDrawable())
            bars.append(bar);
    return bars;
}

int TRChartAccessible::rowCount() const
{
    return int(shownBars().size());
}

int TRChartAccessible::columnCount() const
{
    return tableColumns;
}

QString TRChartAccessible::columnDescription(int column) const
{
    const QString title = column == 0 ? chart().xTitle() : chart().yTitle();
    if (!title.isEmpty())
        return title;
    return column == 0 ? QCoreApplication::translate("TRChartAccessible", "osa x")
                       : QCoreApplication::translate("TRChartAccessible", "osa y");
}

QString TRChartAccessible::axisRange(int column) const
{
    const bool x = column == 0;
    return QCoreApplication::translate("TRChartAccessible", "od %1 do %2")
        .arg(numberText(x ? chart().xLow() : chart().yLow()),
             numberText(x ? chart().xHigh() : chart().yHigh()));
}

QString TRChartAccessible::rowDescription(int row) const
{
    // Rows count from 0 but are read out from 1, so row 0 is "sloupec 1".
    return QCoreApplication::translate("TRChartAccessible", "sloupec %1").arg(row + 1);
}

QString TRChartAccessible::valueText(int row, int column) const
{
    // A cell may outlive its bar until modelChange runs, so a row past the end gives an empty
    // text. For a bar from x1 = 2 to x2 = 4 with y2 = 7, column 0 reads 3 and column 1 reads 7.
    const QList<TRChartBarItem> bars = shownBars();
    if (row < 0 || row >= bars.size())
        return {};
    const TRChartBarItem& bar = bars[row];
    // A bar stands on the middle of its base and reaches its top.
    return numberText(column == 0 ? (bar.x1 + bar.x2) / 2 : bar.y2);
}

QRect TRChartAccessible::barRect(int row) const
{
    const QList<TRChartBarItem> bars = shownBars();
    if (row < 0 || row >= bars.size())
        return {};
    const TRChart& shown = chart();
    // Built from the widget's present size and ranges, so the rectangle follows resizing and
    // panning.
    const ChartGeometry geometry(shown.size(), shown.xLow(), shown.xHigh(), shown.yLow(),
                                 shown.yHigh());
    const QRect face = BarFaces(geometry, bars[row]).frontFace().intersected(geometry.plotArea());
    // A bar panned wholly out of the plot area has no rectangle. The others are moved from widget
    // to screen coordinates, which accessibility clients expect.
    return face.isEmpty() ? QRect() : face.translated(shown.mapToGlobal(QPoint(0, 0)));
}

int TRChartAccessible::childCount() const
{
    // Two bars give 2 + 2 * 3 = 8 children, and an empty chart still has its two column headers.
    return columnHeaderCount + rowCount() * childrenPerRow;
}

QAccessibleInterface* TRChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return madeChild(index);
}

int TRChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    // A reverse lookup by id: a child this table never made gives -1, and so does one whose index
    // now lies past the last bar.
    const int index = madeChildren.key(id, -1);
    return index < childCount() ? index : -1;
}

QAccessibleInterface* TRChartAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= tableColumns)
        return nullptr;
    // Row 1, column 1 is child 2 + 1 * 3 + 1 + 1 = 7; the extra 1 steps over the row header.
    return madeChild(columnHeaderCount + row * childrenPerRow + 1 + column);
}

QAccessibleInterface* TRChartAccessible::columnHeader(int column) const
{
    return column >= 0 && column < tableColumns ? madeChild(column) : nullptr;
}

QAccessibleInterface* TRChartAccessible::rowHeader(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return madeChild(columnHeaderCount + row * childrenPerRow);
}

// Makes the child at an index, or returns the one made earlier so that its id stays the same
// between calls. It does not check the index; callers must do so first.
QAccessibleInterface* TRChartAccessible::madeChild(int index) const
{
    if (const auto made = madeChildren.constFind(index); made != madeChildren.cend())
        return QAccessible::accessibleInterface(*made);
    using Kind = TRChartAccessibleCell::Kind;
    auto* self = const_cast<TRChartAccessible*>(this);
    QAccessibleInterface* cell = nullptr;
    if (index < columnHeaderCount) {
        cell = new TRChartAccessibleCell(self, Kind::ColumnHeader, -1, index);
    } else {
        // Undoes the numbering in cellAt and rowHeader: index 7 gives (7 - 2) / 3 = row 1 and
        // place 2, which is the value cell of column 1.
        const int row = (index - columnHeaderCount) / childrenPerRow;
        const int place = (index - columnHeaderCount) % childrenPerRow;
        cell = place == 0 ? new TRChartAccessibleCell(self, Kind::RowHeader, row, -1)
                          : new TRChartAccessibleCell(self, Kind::Value, row, place - 1);
    }
    // Registering hands the cell over to Qt's cache, so only its id is kept here.
    madeChildren.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void TRChartAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // The children read the chart when they are read; only those past the last bar go stale.
    forgetChildren();
}

void TRChartAccessible::forgetChildren()
{
    // Deleting by id also destroys the cell, so pointers handed out earlier are no longer usable.
    for (const QAccessible::Id id : std::as_const(madeChildren))
        QAccessible::deleteAccessibleInterface(id);
    madeChildren.clear();
}

TRChartAccessibleCell::TRChartAccessibleCell(TRChartAccessible* table, Kind kind, int row,
                                             int column)
    : chartTable(table)
    , kind(kind)
    , row(row)
    , column(column)
{
}

bool TRChartAccessibleCell::isValid() const
{
    // The table is checked first, since counting rows reads the chart widget. The -1 of a header
    // passes its comparison, so column headers stay valid with no bars.
    return chartTable->isValid() && row < chartTable->rowCount() &&
           column < chartTable->columnCount();
}

QWindow* TRChartAccessibleCell::window() const
{
    return chartTable->window();
}

QAccessibleInterface* TRChartAccessibleCell::parent() const
{
    return chartTable;
}

QString TRChartAccessibleCell::text(QAccessible::Text type) const
{
    // Only a column header has a description, its axis range; other requests fall through to an
    // empty text.
    switch (kind) {
    case Kind::ColumnHeader:
        if (type == QAccessible::Name)
            return chartTable->columnDescription(column);
        if (type == QAccessible::Description)
            return chartTable->axisRange(column);
        break;
    case Kind::RowHeader:
        if (type == QAccessible::Name)
            return chartTable->rowDescription(row);
        break;
    case Kind::Value:
        if (type == QAccessible::Name)
            return chartTable->valueText(row, column);
        break;
    }
    return {};
}

QRect TRChartAccessibleCell::rect() const
{
    // An axis heads the whole plot; a bar's row and cells lie where the bar is drawn.
    return kind == Kind::ColumnHeader ? QRect() : chartTable->barRect(row);
}

QAccessible::Role TRChartAccessibleCell::role() const
{
    switch (kind) {
    case Kind::ColumnHeader:
        return QAccessible::ColumnHeader;
    case Kind::RowHeader:
        return QAccessible::RowHeader;
    case Kind::Value:
        break;
    }
    return QAccessible::Cell;
}

QAccessible::State TRChartAccessibleCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // A cell has no widget of its own, so it is hidden exactly when the chart is.
    state.invisible = chartTable->state().invisible;
    return state;
}

void* TRChartAccessibleCell::interface_cast(QAccessible::InterfaceType type)
{
    // Headers offer no cell interface, so the header lookups below run for value cells, which have
    // both a row and a column.
    if (kind == Kind::Value && type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

QList<QAccessibleInterface*> TRChartAccessibleCell::columnHeaderCells() const
{
    return {chartTable->columnHeader(column)};
}

QList<QAccessibleInterface*> TRChartAccessibleCell::rowHeaderCells() const
{
    return {chartTable->rowHeader(row)};
}

QAccessibleInterface* TRChartAccessibleCell::table() const
{
    return chartTable;
}
