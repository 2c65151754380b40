// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class ComputedTableModel;
class QLabel;
class QTableView;

// Pieces the law window's pages share.

// A table that shows all its model holds, its rows and columns fitted to their contents; it
// owns the model.
QTableView* fittedTable(ComputedTableModel* model, const QString& accessibleName);

// A label that wraps its text; named when a reader of the window needs to find it.
QLabel* wrappedLabel(const QString& text, const char* name = nullptr);

// "without replacement" or "with replacement", as the window says it.
QString ruleName(bool winnersLeave);
