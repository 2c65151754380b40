// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/table/TNTabEdModel.h"

#include "components/text/TextLength.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Keeps a table's numbers, titles and decimals and serves them to Qt views, turning a value into
// text only when it is asked for. Callers number columns and rows from 1, while model indices
// start at 0 and shift by one when an attribute row or column is shown; the firstDataModel offsets
// convert between the two. Setters change the storage and then report through the announce
// methods, which emit at once or, between beginUpdate and endUpdate, only set a flag. Size changes
// bypass those flags: the storage is altered between Qt's begin and end calls.
QString defaultColumnName(int column)
{
    return QStringLiteral("C-%1").arg(column);
}

QString defaultRowName(int row)
{
    return QStringLiteral("R-%1").arg(row);
}

} // namespace

TNTabEdModel::TNTabEdModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString TNTabEdModel::formatValue(double value, int decimals, int minimumWidth)
{
    // QString::number always writes a point, unlike QLocale.
    const double magnitude = std::fabs(value);
    // The test against 0.0 keeps zero in fixed form. With 3 decimals 123456 gives 1.235E+05 and
    // 0.0005 gives 5.000E-04, while 0.001 stays 0.001.
    const bool exponent =
        !std::isfinite(value) || magnitude > 99999.999 || (value != 0.0 && magnitude < 0.001);
    // Padding goes on the left, and a text longer than minimumWidth is kept whole, so no digit is
    // cut off.
    return QString::number(value, exponent ? 'E' : 'f', decimals)
        .rightJustified(minimumWidth, QLatin1Char(' '));
}

void TNTabEdModel::Clear()
{
    for (int column = 1; column <= columns; ++column)
        columnNames[column - 1] = defaultColumnName(column);
    for (int row = 1; row <= rows; ++row)
        rowNames[row - 1] = defaultRowName(row);
    std::fill(values.begin(), values.end(), 0.0);
    std::fill(decimals.begin(), decimals.end(), defaultDecimals);
    // In a table with neither data columns nor an attribute column the last section is -1, and
    // announceTitles drops the empty range.
    announceTitles(Qt::Horizontal, 0, columnCount() - 1);
    announceTitles(Qt::Vertical, 0, rowCount() - 1);
    announceAllCellsChanged();
}

void TNTabEdModel::setNrOfRows(int count)
{
    count = std::max(count, 0);
    if (count == rows)
        return;
    const int first = firstDataModelRow();
    // Qt must hear the affected range while rowCount() still gives the old size. With the
    // attribute row shown, growing from 3 to 5 rows inserts model rows 4 to 5.
    if (count > rows)
        beginInsertRows(QModelIndex(), first + rows, first + count - 1);
    else
        beginRemoveRows(QModelIndex(), first + count, first + rows - 1);

    // Another row count moves the start of every column after the first: going from 3 to 4 rows,
    // column 2 moves from slot 3 to slot 4. Copying column by column into a zeroed vector keeps
    // each value at its column and row and leaves 0 in the new cells.
    std::vector<double> resized(std::size_t(columns) * std::size_t(count), 0.0);
    const auto kept = std::size_t(std::min(rows, count));
    for (std::size_t column = 0; column < std::size_t(columns); ++column)
        std::copy_n(values.begin() + column * rows, kept, resized.begin() + column * count);
    values = std::move(resized);
    rowNames.resize(count);
    for (int row = rows + 1; row <= count; ++row)
        rowNames[row - 1] = defaultRowName(row);
    const bool growing = count > rows;
    rows = count;

    if (growing)
        endInsertRows();
    else
        endRemoveRows();
}

void TNTabEdModel::setNrOfColumns(int count)
{
    count = std::max(count, 0);
    if (count == columns)
        return;
    const int first = firstDataModelColumn();
    const bool growing = count > columns;
    if (growing)
        beginInsertColumns(QModelIndex(), first + columns, first + count - 1);
    else
        beginRemoveColumns(QModelIndex(), first + count, first + columns - 1);

    // Read before the resize, while back() is still the old last column. After shrinking to no
    // columns at all, new ones start again from the default.
    const int newDecimals = decimals.empty() ? defaultDecimals : decimals.back();
    decimals.resize(count, newDecimals);
    columnNames.resize(count);
    for (int column = columns + 1; column <= count; ++column)
        columnNames[column - 1] = defaultColumnName(column);
    // Each column is one run of values, so resizing at the end adds or drops whole columns and
    // leaves the others where they are.
    values.resize(std::size_t(count) * std::size_t(rows), 0.0);
    columns = count;

    if (growing)
        endInsertColumns();
    else
        endRemoveColumns();
}

void TNTabEdModel::setAttribRowVisible(bool shown)
{
    if (shown == attributeRow)
        return;
    // rowCount() depends on attributeRow, so the flag changes only between the begin and end
    // calls. The stored data keeps its numbering from 1; just its model rows shift by one.
    if (shown)
        beginInsertRows(QModelIndex(), 0, 0);
    else
        beginRemoveRows(QModelIndex(), 0, 0);
    attributeRow = shown;
    if (shown)
        endInsertRows();
    else
        endRemoveRows();
}

void TNTabEdModel::setAttribColVisible(bool shown)
{
    if (shown == attributeColumn)
        return;
    if (shown)
        beginInsertColumns(QModelIndex(), 0, 0);
    else
        beginRemoveColumns(QModelIndex(), 0, 0);
    attributeColumn = shown;
    if (shown)
        endInsertColumns();
    else
        endRemoveColumns();
}

QString TNTabEdModel::colName(int column) const
{
    return containsColumn(column) ? columnNames[column - 1] : QString();
}

void TNTabEdModel::setColName(int column, const QString& name)
{
    if (!containsColumn(column))
        return;
    columnNames[column - 1] = firstCharacters(name, nameLength);
    // Column 3 is section 2, or section 3 when the attribute column is shown.
    const int section = firstDataModelColumn() + column - 1;
    announceTitles(Qt::Horizontal, section, section);
}

QString TNTabEdModel::rowName(int row) const
{
    return containsRow(row) ? rowNames[row - 1] : QString();
}

void TNTabEdModel::setRowName(int row, const QString& name)
{
    if (!containsRow(row))
        return;
    rowNames[row - 1] = firstCharacters(name, nameLength);
    const int section = firstDataModelRow() + row - 1;
    announceTitles(Qt::Vertical, section, section);
}

double TNTabEdModel::elem(int column, int row) const
{
    // The 0 given for an index outside the table cannot be told from a stored 0.
    return containsColumn(column) && containsRow(row) ? values[slot(column, row)] : 0.0;
}

void TNTabEdModel::setElem(int column, int row, double newValue)
{
    if (!containsColumn(column) || !containsRow(row))
        return;
    values[slot(column, row)] = newValue;
    const QModelIndex cell =
        index(firstDataModelRow() + row - 1, firstDataModelColumn() + column - 1);
    announceCells(cell, cell);
}

int TNTabEdModel::columnDecimals(int column) const
{
    return containsColumn(column) ? decimals[column - 1] : 0;
}

void TNTabEdModel::setColumnDecimals(int column, int newDecimals)
{
    if (!containsColumn(column))
        return;
    decimals[column - 1] = std::clamp(newDecimals, 0, maximumDecimals);
    // Without data rows there is no cell to announce: the last model row would come before the
    // first.
    if (rows == 0)
        return;
    const int modelColumn = firstDataModelColumn() + column - 1;
    announceCells(index(firstDataModelRow(), modelColumn), index(rowCount() - 1, modelColumn));
}

void TNTabEdModel::setNumWidth(int characters)
{
    minimumWidth = std::max(characters, 0);
    announceAllCellsChanged();
}

QString TNTabEdModel::cellText(int column, int row) const
{
    if (!containsColumn(column) || !containsRow(row))
        return QString();
    return formatValue(values[slot(column, row)], decimals[column - 1], minimumWidth);
}

int TNTabEdModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : firstDataModelRow() + rows;
}

int TNTabEdModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : firstDataModelColumn() + columns;
}

QVariant TNTabEdModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // Attribute cells fall outside the data and so show nothing.
        return cellText(index.column() - firstDataModelColumn() + 1,
                        index.row() - firstDataModelRow() + 1);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return CellTextColour;
    default:
        return QVariant();
    }
}

QVariant TNTabEdModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // With the attribute column shown, section 0 becomes column 0, for which colName gives an
    // empty title.
    if (orientation == Qt::Horizontal)
        return colName(section - firstDataModelColumn() + 1);
    return rowName(section - firstDataModelRow() + 1);
}

Qt::ItemFlags TNTabEdModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TNTabEdModel::beginUpdate()
{
    ++updates;
}

void TNTabEdModel::endUpdate()
{
    // A surplus endUpdate stops at the first test, so the counter cannot go below 0.
    if (updates == 0 || --updates > 0)
        return;
    // The counter is already 0 here, so the announcements emit instead of setting the flags again.
    // Each flag is cleared before its signal, so a receiver that starts another update finds it
    // clear.
    if (std::exchange(columnTitlesChanged, false))
        announceTitles(Qt::Horizontal, 0, columnCount() - 1);
    if (std::exchange(rowTitlesChanged, false))
        announceTitles(Qt::Vertical, 0, rowCount() - 1);
    if (std::exchange(cellsChanged, false))
        announceAllCellsChanged();
}

void TNTabEdModel::announceTitles(Qt::Orientation orientation, int first, int last)
{
    if (last < first)
        return;
    // The range is dropped during an update; endUpdate works out a full one from the size at that
    // time, so resizing in between leaves no stale sections.
    if (updates > 0)
        (orientation == Qt::Horizontal ? columnTitlesChanged : rowTitlesChanged) = true;
    else
        emit headerDataChanged(orientation, first, last);
}

void TNTabEdModel::announceCells(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (updates > 0)
        cellsChanged = true;
    else
        emit dataChanged(topLeft, bottomRight, {Qt::DisplayRole});
}

void TNTabEdModel::announceAllCellsChanged()
{
    // An empty model has no valid index for the corners of a range.
    if (rowCount() > 0 && columnCount() > 0)
        announceCells(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

#include "moc_TNTabEdModel.cpp"
