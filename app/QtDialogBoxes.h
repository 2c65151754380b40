// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/DialogBoxes.h"

// The real boxes: QMessageBox and QInputDialog, modal over the active window.
class QtDialogBoxes : public DialogBoxes
{
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString askText(const QString& title, const QString& prompt,
                    const QString& initialText) override;
};
