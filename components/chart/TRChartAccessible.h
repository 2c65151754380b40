// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TRChart;
class TRChartAccessibleCell;
struct TRChartBarItem;

// What a screen reader gets of a chart: a short table with one row per bar and two columns,
// where the bar stands on the x axis and how high it reaches on the y axis, each column headed
// by its axis' title. The chart's description names both axes and their ranges.
class TRChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    // The interface of a TRChart, for QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    explicit TRChartAccessible(TRChart* chart);
    ~TRChartAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    // Children: the two column headers, then row by row the row header and the two cells.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;

    // Nothing in a chart can be selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    friend class TRChartAccessibleCell;

    // What the children read, by row (0-based bar) and column (0 = x, 1 = y).
    QString valueText(int row, int column) const;
    QString axisRange(int column) const;
    // Where the bar of `row` stands on the screen: its front face, within the plot area.
    QRect barRect(int row) const;

    const TRChart& chart() const;
    QList<TRChartBarItem> shownBars() const;
    QAccessibleInterface* columnHeader(int column) const;
    QAccessibleInterface* rowHeader(int row) const;
    QAccessibleInterface* madeChild(int index) const;
    void forgetChildren();

    // The children, made when first asked for; each reads the chart when it is read, so a
    // child stays right for its place while the bars change.
    mutable QHash<int, QAccessible::Id> madeChildren;
};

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
