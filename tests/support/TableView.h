// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>

// What a user can read off a numeric table: its headers and the texts of its cells.
struct TableView
{
    QStringList rowNames;
    QStringList columnNames;
    QList<QStringList> cells; // row by row

    bool operator==(const TableView&) const = default;
};

// Reads a table on the screen (TNTabEd) or its contents alone (TNTabEdModel) alike.
template <typename Table> TableView viewOf(const Table& table)
{
    TableView view;
    for (int column = 1; column <= table.NrOfColumns(); ++column)
        view.columnNames.append(table.colName(column));
    for (int row = 1; row <= table.NrOfRows(); ++row) {
        view.rowNames.append(table.rowName(row));
        QStringList cells;
        for (int column = 1; column <= table.NrOfColumns(); ++column)
            cells.append(table.cellText(column, row));
        view.cells.append(cells);
    }
    return view;
}

inline char* toString(const TableView& view)
{
    QStringList lines{QStringLiteral("columns: ") + view.columnNames.join(QStringLiteral(" | "))};
    for (qsizetype row = 0; row < view.rowNames.size(); ++row)
        lines.append(view.rowNames[row] + QStringLiteral(": ") +
                     view.cells.value(row).join(QStringLiteral(" | ")));
    return qstrdup(qPrintable(lines.join(QLatin1Char('\n'))));
}
