// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;
class TNTabEd;

// A table that fills its panel, made the first time it is needed: a table whose panel stays
// hidden at start then costs the program's start-up neither its styling nor its fonts. Made in
// the panel, it takes the window's font, as a table made with the window would.
class PanelTable
{
public:
    PanelTable(QWidget* panel, const char* name, const QString& accessibleName);

    TNTabEd& operator*();
    TNTabEd* operator->() { return &**this; }
    // The table if it has been made, else null.
    TNTabEd* existingTable() const { return table; }

private:
    QWidget* const panel;
    const char* const name;
    const QString accessibleName;
    TNTabEd* table = nullptr;
};
