// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PanelTable.h"

#include "components/layout/FillLayout.h"
#include "components/table/TNTabEd.h"

// Holds the table's settings until the first dereference builds it; the name is kept as a bare
// pointer, so its characters must last until then.
PanelTable::PanelTable(QWidget* panel, const char* name, const QString& accessibleName)
    : panel(panel)
    , name(name)
    , accessibleName(accessibleName)
{
}

TNTabEd& PanelTable::operator*()
{
    // Later calls skip this, so the panel gets one table and one layout.
    if (!table) {
        table = new TNTabEd(panel);
        table->setObjectName(QString::fromLatin1(name));
        table->setAccessibleName(accessibleName);
        new FillLayout(panel, table);
    }
    return *table;
}
