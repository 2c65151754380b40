// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TRChartAccessibleCell.h"

#include "TRChartAccessible.h"

// Answers a screen reader's questions about one child of the chart's table. The kind, row and
// column fixed at construction decide which question goes to the table, which reads the chart at
// that moment, so nothing here needs updating when bars change. The table pointer is not owned and
// must outlive the cell; the table deletes its cells before it goes.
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
    // Order matters: the row count is read from the chart, so the table's own validity comes
    // first. A header's missing row or column is -1 and passes.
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
        // A value is given as the cell's name, the text a screen reader asks for first.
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
    state.invisible = chartTable->state().invisible;
    return state;
}

void* TRChartAccessibleCell::interface_cast(QAccessible::InterfaceType type)
{
    // Only value cells act as table cells; the cast selects the right base of the two.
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
