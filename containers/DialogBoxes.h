// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The modal boxes the program talks to the user through. Everything that shows a box goes
// through dialogBoxes(), so that tests can install a scripted stand-in (ScopedDialogBoxes)
// and check every text shown without a screen.
class DialogBoxes
{
public:
    virtual ~DialogBoxes() = default;

    // A message with one OK button.
    virtual void showMessage(const QString& text) = 0;
    // A question with Yes and No; closing the box counts as No.
    virtual bool askYesNo(const QString& text) = 0;
    // A one-line input box; cancelling it gives initialText back unchanged.
    virtual QString askText(const QString& title, const QString& prompt,
                            const QString& initialText) = 0;
};

// The boxes in use: those of the innermost ScopedDialogBoxes alive, else those installed for
// the whole program. Asking for a box with neither is a fault of the program and stops it.
DialogBoxes& dialogBoxes();

// The boxes a program shows for its whole run (the application installs Qt's own dialogs).
void installDialogBoxes(DialogBoxes& boxes);

// Routes every box to `replacement` for its lifetime; restores the previous one after.
class ScopedDialogBoxes
{
public:
    explicit ScopedDialogBoxes(DialogBoxes& replacement);
    ~ScopedDialogBoxes();
    ScopedDialogBoxes(const ScopedDialogBoxes&) = delete;
    ScopedDialogBoxes& operator=(const ScopedDialogBoxes&) = delete;

private:
    DialogBoxes* previous;
};
