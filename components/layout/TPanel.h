// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// A plain panel: button-face background and a raised 1-pixel bevel. Panels hold the other
// controls of the windows and show no text of their own.
class TPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(const QString& objectName, QWidget* parent = nullptr);
};
