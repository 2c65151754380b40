// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class TRChartAccessible;

// One child of a chart's table: an axis heading a column, a bar's heading of its row, or the
// place or height of a bar. It holds no texts: it reads them from the chart when asked.
class TRChartAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    enum class Kind
    {
        ColumnHeader,
        RowHeader,
        Value
    };

    // A column header has no row, a row header no column.
    TRChartAccessibleCell(TRChartAccessible* table, Kind kind, int row, int column);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    // The chart is read-only.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TRChartAccessible* const chartTable;
    const Kind kind;
    const int row;
    const int column;
};
