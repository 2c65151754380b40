// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAccessibleEvent;

// In the browser the toolkit draws every window into one canvas and tells the page nothing of
// it, so a screen reader would hear nothing. The page's mirror (web/mirror.js) shows what a
// screen reader reads of the windows as unseen elements of the page instead, and this keeps it
// current: it turns the windows' accessibility on, as a screen reader does on the desktop, and
// sends their outline after every change, with the screen they are on, the language the program
// speaks and how many times the description line has been announced. A press on a mirrored
// button presses the program's own, and the focus on it gives the program's the focus.
class PageMirror : public QObject
{
public:
    // `language` tells the language the program speaks now ("cs" or "en").
    explicit PageMirror(std::function<QString()> language);
    ~PageMirror() override;

private:
    static void accessibilityUpdated(QAccessibleEvent* event);
    void changed(QAccessibleEvent* event);
    void schedule();
    void send();

    const std::function<QString()> language;
    int announcements = 0;
    bool sending = false;
};
