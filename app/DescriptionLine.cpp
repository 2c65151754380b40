// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DescriptionLine.h"

#include <QAccessible>

DescriptionLine::DescriptionLine(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void DescriptionLine::describe(const QString& text)
{
    setText(text);
    // A notification is spoken when it shows; the line shows its new text as a new one would.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "moc_DescriptionLine.cpp"
