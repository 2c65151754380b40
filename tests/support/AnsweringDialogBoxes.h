// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/DialogBoxes.h"

#include <QStringList>

// Closes every box at once, as a user who presses Enter would: messages with OK, questions
// with Yes, input boxes with their initial text. Keeps the texts shown, in order.
class AnsweringDialogBoxes : public DialogBoxes
{
public:
    void showMessage(const QString& text) override { shown.append(text); }
    bool askYesNo(const QString& text) override
    {
        shown.append(text);
        return true;
    }
    QString askText(const QString&, const QString& prompt, const QString& initialText) override
    {
        shown.append(prompt);
        return initialText;
    }

    QStringList shown;
};
