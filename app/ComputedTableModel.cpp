// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ComputedTableModel.h"

// Serves a table whose cell texts are not stored: data asks the function given at construction
// whenever a view wants one. The titles alone set the table's size, so that function has to answer
// for every row and column they name. When the numbers behind the cells change, the owner calls
// refresh so that views ask again.
ComputedTableModel::ComputedTableModel(QStringList rowTitles, QStringList columnTitles, Cell cell,
                                       QObject* parent)
    : QAbstractTableModel(parent)
    , rowTitles(std::move(rowTitles))
    , columnTitles(std::move(columnTitles))
    , cell(std::move(cell))
{
}

void ComputedTableModel::refresh()
{
    // Without rows or columns the last index would lie at -1, which names no cell.
    if (rowTitles.isEmpty() || columnTitles.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ComputedTableModel::setRowTitles(const QStringList& titles)
{
    // The number of rows may change, which dataChanged cannot tell a view.
    beginResetModel();
    rowTitles = titles;
    endResetModel();
}

int ComputedTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: cells have no children.
    return parent.isValid() ? 0 : int(rowTitles.size());
}

int ComputedTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columnTitles.size());
}

QVariant ComputedTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ComputedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList& titles = orientation == Qt::Horizontal ? columnTitles : rowTitles;
    if (role != Qt::DisplayRole || section < 0 || section >= titles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return titles[section];
}
