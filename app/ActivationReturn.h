// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>

// Once a box or a window of the program has closed, the window behind it is active again to
// take the keys. A window manager sees to that on the desktop; in the browser's page nothing
// does, and the keyboard would be lost until a click.
inline void returnActivationTo(QWidget* window)
{
    const QWidget* active = QApplication::activeWindow();
    if (window && window->isVisible() && (!active || !active->isVisible()))
        window->activateWindow();
}
