// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

// The window shown and active, so that its keys reach it as a user's would.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Presses `keys` on the window, and lets the event loop take them.
inline void pressKeys(QWidget& window, const QKeySequence& keys)
{
    for (int key = 0; key < keys.count(); ++key)
        QTest::keyClick(&window, keys[key].key(), keys[key].keyboardModifiers());
    QCoreApplication::processEvents();
}
