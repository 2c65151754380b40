// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/layout/TPanel.h"

TPanel::TPanel(const QString& objectName, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Button);
    // Without this a child widget leaves its background unpainted and its parent shows through, so
    // the role set above would not be seen.
    setAutoFillBackground(true);
}

#include "moc_TPanel.cpp"
