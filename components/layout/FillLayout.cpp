// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/layout/FillLayout.h"

FillLayout::FillLayout(QWidget* host, QWidget* child)
    : QVBoxLayout(host)
{
    // With no margins or spacing of its own, the layout gives the child the host's whole contents
    // rectangle, up to the bevel.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    addWidget(child);
}

QSize FillLayout::minimumSize() const
{
    return {0, 0};
}

bool FillLayout::hasHeightForWidth() const
{
    return false;
}

#include "moc_FillLayout.cpp"
