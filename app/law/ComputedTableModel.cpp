// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/ComputedTableModel.h"

#include <QColor>
#include <QFont>

// Serves Qt views from a function instead of stored cells: data() calls it at each request for
// display text, and refresh() tells the views to ask again. The title lists alone set the size of
// the table, so the function must be able to answer for every row and column they name. A marked
// column takes its looks from marking(), which data() and headerData() share.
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
    // An empty table has no first or last cell to name in the signal.
    if (rowTitles.isEmpty() || columnTitles.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ComputedTableModel::setRowTitles(const QStringList& titles)
{
    // The number of rows may change, which dataChanged cannot express, so the views are made to
    // start over.
    beginResetModel();
    rowTitles = titles;
    endResetModel();
}

void ComputedTableModel::setMarkedColumn(int column)
{
    markedColumn = column;
    refresh();
    // dataChanged covers the cells only; the header repaints on its own signal.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ComputedTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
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
    if (index.column() == markedColumn)
        return marking(role);
    return {};
}

QVariant ComputedTableModel::marking(int role)
{
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::BackgroundRole)
        return QColor(255, 240, 170);
    return {};
}

QVariant ComputedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList& titles = orientation == Qt::Horizontal ? columnTitles : rowTitles;
    if (section < 0 || section >= titles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return titles[section];
    // Rows and columns share section numbers, so the orientation test keeps the row of the same
    // number from turning bold.
    if (orientation == Qt::Horizontal && section == markedColumn && role == Qt::FontRole)
        return marking(role);
    return QAbstractTableModel::headerData(section, orientation, role);
}

#include "moc_ComputedTableModel.cpp"
