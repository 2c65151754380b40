// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/QtDialogBoxes.h"

#include <QString>
#include <functional>

class QWidget;

// The real boxes, each handed to `picture` once it is on screen and then confirmed as a user
// confirms it with Enter, so that a whole cycle plays without anyone at the keyboard.
class TourDialogBoxes : public DialogBoxes
{
public:
    explicit TourDialogBoxes(std::function<void(QWidget& box)> picture);

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString askText(const QString& title, const QString& prompt,
                    const QString& initialText) override;

private:
    // Arms the picture and the confirmation for the box that is about to open.
    void confirmNextBox();

    std::function<void(QWidget& box)> picture;
    QtDialogBoxes boxes;
};
