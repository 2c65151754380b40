// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/table/NumericTable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <algorithm>
#include <vector>

// The contents of a numeric table: a grid of reals numbered from 1 with a title per column
// and per row, the decimals each column shows, and the texts the cells show. The data rows
// and columns follow an optional attribute row and attribute column, which the model then
// reports as its first row and first column (empty cells, empty titles). Without a view it is
// a table of its own: what a container's table view wrote, as the screen would show it.
class TNTabEdModel : public QAbstractTableModel, public NumericTable
{
    Q_OBJECT

public:
    static constexpr int nameLength = 50;
    static constexpr int defaultDecimals = 3;
    static constexpr int maximumDecimals = 15;
    static inline const QColor CellTextColour{0, 32, 0};

    explicit TNTabEdModel(QObject* parent = nullptr);

    // Fixed-point with the given decimals and a point whatever the locale, right-aligned in
    // at least minimumWidth characters; exponent notation for magnitudes the fixed form
    // cannot show well (above 99999.999, or below 0.001 but not 0) and for NaN and infinity.
    static QString formatValue(double value, int decimals, int minimumWidth);

    // Titles "C-<n>" and "R-<n>", values 0, default decimals; the size stays.
    void Clear() override;

    int NrOfRows() const { return rows; }
    void setNrOfRows(int count) override;
    int NrOfColumns() const { return columns; }
    void setNrOfColumns(int count) override;

    bool AttribRowVisible() const { return attributeRow; }
    void setAttribRowVisible(bool shown) override;
    bool AttribColVisible() const { return attributeColumn; }
    void setAttribColVisible(bool shown) override;

    QString colName(int column) const;
    void setColName(int column, const QString& name) override;
    QString rowName(int row) const;
    void setRowName(int row, const QString& name) override;

    double elem(int column, int row) const;
    void setElem(int column, int row, double value) override;
    int columnDecimals(int column) const;
    void setColumnDecimals(int column, int decimals);
    int NumWidth() const { return minimumWidth; }
    void setNumWidth(int characters);

    QString cellText(int column, int row) const;

    // Until every beginUpdate has had its endUpdate, changed titles and values are not announced
    // one by one but together, once, at the end: a view told of each cell of a large table apart
    // would lay out its headers again for every one of them. Rows and columns added or removed
    // are announced at once.
    void beginUpdate() override;
    void endUpdate() override;
    // A view refreshes itself when told of changes.
    void refresh() override {}
    // The width a view gives the column of row titles.
    int headerColumnWidth() const { return rowTitleWidth; }
    void setHeaderColumnWidth(int pixels) override { rowTitleWidth = std::max(pixels, 0); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool containsColumn(int column) const { return column >= 1 && column <= columns; }
    bool containsRow(int row) const { return row >= 1 && row <= rows; }
    // Values are kept column by column, so that adding columns only appends.
    std::size_t slot(int column, int row) const
    {
        return std::size_t(column - 1) * std::size_t(rows) + std::size_t(row - 1);
    }
    int firstDataModelRow() const { return attributeRow ? 1 : 0; }
    int firstDataModelColumn() const { return attributeColumn ? 1 : 0; }
    void announceTitles(Qt::Orientation orientation, int first, int last);
    void announceCells(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void announceAllCellsChanged();

    int rows = 0;
    int columns = 0;
    bool attributeRow = false;
    bool attributeColumn = false;
    int minimumWidth = 1;
    int updates = 0;
    int rowTitleWidth = 0;
    bool columnTitlesChanged = false;
    bool rowTitlesChanged = false;
    bool cellsChanged = false;
    std::vector<QString> columnNames;
    std::vector<QString> rowNames;
    std::vector<int> decimals;
    std::vector<double> values;
};
