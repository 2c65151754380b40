// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// The line that tells what the last step did. The focus stays on the button from step to step,
// so a screen reader would not read the line on its own: each new text is announced, as a
// notification is.
class DescriptionLine : public QLabel
{
    Q_OBJECT

public:
    DescriptionLine(const QString& text, QWidget* parent);

    // Shows `text` and has a screen reader speak it.
    void describe(const QString& text);
};
