// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QMetaEnum>
#include <QStringList>
#include <QTest>

// What a screen reader reads of a table: its name and description, the column headings, and
// row by row the row's heading and the texts of its cells.
struct AccessibleTable
{
    QString name;
    QString description;
    QStringList columnNames;
    QStringList rowNames;
    QList<QStringList> cells; // row by row

    bool operator==(const AccessibleTable&) const = default;
};

inline AccessibleTable readTable(QAccessibleInterface* table)
{
    AccessibleTable read;
    read.name = table->text(QAccessible::Name);
    read.description = table->text(QAccessible::Description);
    QAccessibleTableInterface* grid = table->tableInterface();
    if (!grid)
        return read;
    for (int column = 0; column < grid->columnCount(); ++column)
        read.columnNames.append(grid->columnDescription(column));
    for (int row = 0; row < grid->rowCount(); ++row) {
        read.rowNames.append(grid->rowDescription(row));
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            cells.append(cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>"));
        }
        read.cells.append(cells);
    }
    return read;
}

inline char* toString(const AccessibleTable& table)
{
    QStringList lines{table.name + QStringLiteral(" (") + table.description + QStringLiteral(")"),
                      QStringLiteral("columns: ") + table.columnNames.join(QStringLiteral(" | "))};
    for (qsizetype row = 0; row < table.rowNames.size(); ++row)
        lines.append(table.rowNames[row] + QStringLiteral(": ") +
                     table.cells.value(row).join(QStringLiteral(" | ")));
    return qstrdup(qPrintable(lines.join(QLatin1Char('\n'))));
}

// Every interface below `root` that a screen reader can reach by walking the children.
inline QList<QAccessibleInterface*> descendantsOf(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    for (int index = 0; index < root->childCount(); ++index) {
        if (QAccessibleInterface* child = root->child(index)) {
            found.append(child);
            found.append(descendantsOf(child));
        }
    }
    return found;
}

// The tree below `root` as an outline, one line per visible interface: role, name and
// description; the text a failing check shows, and what a reader of the tree would hear.
inline QString treeText(QAccessibleInterface* root, int depth = 0)
{
    if (root->state().invisible)
        return {};
    const QString description = root->text(QAccessible::Description);
    QString text =
        QString(depth * 2, QLatin1Char(' ')) +
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(root->role())) +
        QStringLiteral(" \"") + root->text(QAccessible::Name) + QLatin1Char('"') +
        (description.isEmpty() ? QString() : QStringLiteral(" — ") + description) +
        QLatin1Char('\n');
    for (int index = 0; index < root->childCount(); ++index)
        if (QAccessibleInterface* child = root->child(index))
            text += treeText(child, depth + 1);
    return text;
}
