#pragma once

#include "TNTabEdModel.h"

#include <QTableView>

// The numeric table: a read-only grid of numbers under a row of column titles and beside a
// column of row titles. Columns and rows are numbered from 1; indices outside the table are
// ignored. The texts come from TNTabEdModel, computed when a cell is painted, so that tables
// of many thousand columns stay quick.
class TNTabEd : public QTableView
{
    Q_OBJECT

public:
    static constexpr int DefaultHeaderColumnWidth = 80;
    static constexpr int DefaultColumnWidth = 64;
    static constexpr int DefaultRowHeight = 24;

    explicit TNTabEd(QWidget* parent = nullptr);

    // Titles "C-<n>" and "R-<n>", values 0, three decimals in every column; the size stays.
    void Clear();
    // Painting stays suspended until every BeginUpdate has had its EndUpdate; the last
    // EndUpdate repaints the whole table.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return updateSuspensions > 0; }
    void Refresh();

    // A negative size counts as 0. Existing titles and values stay; new rows and columns get
    // default titles and 0, a new column the decimals of the last one.
    int NrOfRows() const { return contents->dataRowCount(); }
    void SetNrOfRows(int rows) { contents->setDataRowCount(rows); }
    int NrOfColumns() const { return contents->dataColumnCount(); }
    void SetNrOfColumns(int columns) { contents->setDataColumnCount(columns); }

    bool AttribRowVisible() const { return contents->attributeRowShown(); }
    void SetAttribRowVisible(bool visible) { contents->setAttributeRowShown(visible); }
    bool AttribColVisible() const { return contents->attributeColumnShown(); }
    void SetAttribColVisible(bool visible) { contents->setAttributeColumnShown(visible); }

    // Only the first TNTabEdModel::NameLength characters of a title are kept.
    QString ColName(int column) const { return contents->columnName(column); }
    void SetColName(int column, const QString& name) { contents->setColumnName(column, name); }
    QString RowName(int row) const { return contents->rowName(row); }
    void SetRowName(int row, const QString& name) { contents->setRowName(row, name); }

    double Elem(int column, int row) const { return contents->value(column, row); }
    void SetElem(int column, int row, double value) { contents->setValue(column, row, value); }
    int ColumnDecimals(int column) const { return contents->columnDecimals(column); }
    void SetColumnDecimals(int column, int decimals)
    {
        contents->setColumnDecimals(column, decimals);
    }
    int NumWidth() const { return contents->numberWidth(); }
    void SetNumWidth(int characters) { contents->setNumberWidth(characters); }

    // The width in pixels of the column of row titles.
    int HeaderColumnWidth() const { return headerColumnWidth; }
    void SetHeaderColumnWidth(int pixels);

    QString CellText(int column, int row) const { return contents->cellText(column, row); }
    TNTabEdModel* TableModel() const { return contents; }

private:
    TNTabEdModel* contents;
    int updateSuspensions = 0;
    int headerColumnWidth = 0;
};
