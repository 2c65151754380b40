// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/DialogBoxes.h"

// Boxes nobody sees, answered as a user who presses Enter would: OK, Yes, the text offered.
// Steps shown again, to bring the window back to where it was, ask through these.
class UnattendedDialogBoxes : public DialogBoxes
{
public:
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    QString askText(const QString&, const QString&, const QString& initialText) override
    {
        return initialText;
    }
};
