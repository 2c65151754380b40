// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/LawWidgets.h"

#include "app/law/ComputedTableModel.h"
#include "app/law/LawWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

// Builds the widgets and wording that the law window's pages have in common; the table and the
// label are made without a parent, so they are the caller's until a layout takes them in.
QTableView* fittedTable(ComputedTableModel* model, const QString& accessibleName)
{
    auto* table = new QTableView;
    table->setModel(model);
    model->setParent(table);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal bar to reach hidden columns, the fitted width is the least allowed; the
    // fitted height is the greatest, so a low window can still shrink the table.
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    return table;
}

QLabel* wrappedLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QString ruleName(bool winnersLeave)
{
    return winnersLeave ? LawWindow::tr("bez substituce") : LawWindow::tr("se substitucí");
}
