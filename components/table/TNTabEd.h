// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/table/NumericTable.h"

#include <QString>
#include <QTableView>

class TNTabEdModel;

// The numeric table: a read-only grid of numbers under a row of column titles and beside a
// column of row titles. Columns and rows are numbered from 1; indices outside the table are
// ignored. The texts come from TNTabEdModel, computed when a cell is painted, so that tables
// of many thousand columns stay quick.
class TNTabEd : public QTableView, public NumericTable
{
    Q_OBJECT

public:
    static constexpr int defaultHeaderColumnWidth = 80;
    static constexpr int defaultColumnWidth = 64;
    static constexpr int defaultRowHeight = 24;

    explicit TNTabEd(QWidget* parent = nullptr);

    // Titles "C-<n>" and "R-<n>", values 0, three decimals in every column; the size stays.
    void Clear() override;
    // Painting stays suspended until every beginUpdate has had its endUpdate; the last
    // endUpdate repaints the whole table, in its window's next paint.
    void beginUpdate() override;
    void endUpdate() override;
    bool isUpdating() const { return updateSuspensions > 0; }
    void refresh() override;

    // A negative size counts as 0. Existing titles and values stay; new rows and columns get
    // default titles and 0, a new column the decimals of the last one.
    int NrOfRows() const;
    void setNrOfRows(int rows) override;
    int NrOfColumns() const;
    void setNrOfColumns(int columns) override;

    bool AttribRowVisible() const;
    void setAttribRowVisible(bool visible) override;
    bool AttribColVisible() const;
    void setAttribColVisible(bool visible) override;

    // Titles keep their first 50 characters.
    QString colName(int column) const;
    void setColName(int column, const QString& name) override;
    QString rowName(int row) const;
    void setRowName(int row, const QString& name) override;

    double elem(int column, int row) const;
    void setElem(int column, int row, double value) override;
    int columnDecimals(int column) const;
    void setColumnDecimals(int column, int decimals);
    int NumWidth() const;
    void setNumWidth(int characters);

    // The width in pixels of the column of row titles.
    int headerColumnWidth() const { return rowTitleWidth; }
    void setHeaderColumnWidth(int pixels) override;

    QString cellText(int column, int row) const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    enum class Renamed
    {
        Cells,
        ColumnTitles,
        RowTitles
    };
    // Whether the cells and titles are drawn alike in an active and an inactive window.
    bool drawnAlikeWhenInactive() const;
    void titlesChanged(Qt::Orientation orientation, int first, int last);
    // A screen reader keeps what it has read of a cell until it hears that the cell changed.
    void announceRenamed(Renamed what, int firstRow, int lastRow, int firstColumn,
                         int lastColumn) const;

    TNTabEdModel* contents;
    int updateSuspensions = 0;
    int rowTitleWidth = 0;
};
