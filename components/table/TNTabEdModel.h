// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <vector>

// The contents of a numeric table: a grid of reals numbered from 1 with a title per column
// and per row, the decimals each column shows, and the texts the cells show. The data rows
// and columns follow an optional attribute row and attribute column, which the model then
// reports as its first row and first column (empty cells, empty titles).
class TNTabEdModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int NameLength = 50;
    static constexpr int DefaultDecimals = 3;
    static constexpr int MaximumDecimals = 15;
    static inline const QColor CellTextColour{0, 32, 0};

    explicit TNTabEdModel(QObject* parent = nullptr);

    // Fixed-point with the given decimals and a point whatever the locale, right-aligned in
    // at least minimumWidth characters; exponent notation for magnitudes the fixed form
    // cannot show well (above 99999.999, or below 0.001 but not 0) and for NaN and infinity.
    static QString formatValue(double value, int decimals, int minimumWidth);

    // Titles "C-<n>" and "R-<n>", values 0, default decimals; the size stays.
    void Clear();

    int NrOfRows() const { return rows; }
    void SetNrOfRows(int count);
    int NrOfColumns() const { return columns; }
    void SetNrOfColumns(int count);

    bool AttribRowVisible() const { return attributeRow; }
    void SetAttribRowVisible(bool shown);
    bool AttribColVisible() const { return attributeColumn; }
    void SetAttribColVisible(bool shown);

    QString ColName(int column) const;
    void SetColName(int column, const QString& name);
    QString RowName(int row) const;
    void SetRowName(int row, const QString& name);

    double Elem(int column, int row) const;
    void SetElem(int column, int row, double value);
    int ColumnDecimals(int column) const;
    void SetColumnDecimals(int column, int decimals);
    int NumWidth() const { return minimumWidth; }
    void SetNumWidth(int characters);

    QString CellText(int column, int row) const;

    // While held, changed titles and values are not announced one by one but together, once,
    // on release: a view told of each cell of a large table apart would lay out its headers
    // again for every one of them. Rows and columns added or removed are announced at once.
    void holdAnnouncements();
    void releaseAnnouncements();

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
    bool held = false;
    bool columnTitlesChanged = false;
    bool rowTitlesChanged = false;
    bool cellsChanged = false;
    std::vector<QString> columnNames;
    std::vector<QString> rowNames;
    std::vector<int> decimals;
    std::vector<double> values;
};
