// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// A read-only table whose cells are worked out when a view asks for them, from whatever they
// show, and whose views are told once, of every cell, when that has changed: told of each cell
// apart, a view that fits its rows and columns to their contents measures all of them again for
// every cell. Numbers are right-aligned.
class ComputedTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cell = std::function<QString(int row, int column)>;

    ComputedTableModel(QStringList rowTitles, QStringList columnTitles, Cell cell,
                       QObject* parent = nullptr);

    // What the cells show has changed.
    void refresh();
    // Other rows, titled so; the cells follow.
    void setRowTitles(const QStringList& titles);
    // A column to stand out, its title and cells in bold on a highlighted ground; -1 for none.
    void setMarkedColumn(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static QVariant marking(int role);

    QStringList rowTitles;
    const QStringList columnTitles;
    const Cell cell;
    int markedColumn = -1;
};
