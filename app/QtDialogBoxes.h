// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/DialogBoxes.h"

class QLabel;
class QMessageBox;

// The real boxes: QMessageBox and QInputDialog, modal over the active window.
class QtDialogBoxes : public DialogBoxes
{
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString askText(const QString& title, const QString& prompt,
                    const QString& initialText) override;

    // Lays out and draws a message box unseen, so that the first box a student meets finds its
    // font loaded and the shapes of its letters known: in the browser those took most of the
    // first box's time.
    static void drawOneAhead();

    // The label that shows a message box's text, Qt's own box's as ours; null should a version
    // of Qt make it otherwise.
    static QLabel* textLabel(const QMessageBox& box);
};
