// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SliceTimer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

SliceTimer::SliceTimer(QWidget& window, Pace pace)
    : window(window)
    , pace(pace)
{
    soon.setSingleShot(true);
    soon.setInterval(0);
    connect(&soon, &QTimer::timeout, this, &SliceTimer::due);
}

void SliceTimer::start()
{
    active = true;
    awaitingFrame = false;
    soon.start();
}

void SliceTimer::stop()
{
    active = false;
    awaitingFrame = false;
    soon.stop();
}

void SliceTimer::sliceDone()
{
    if (!active)
        return;
    QWindow* const frames = window.windowHandle();
    // A window that is not on the screen gets no frames to wait for.
    if (pace == Pace::Immediately || !frames || !frames->isExposed()) {
        soon.start();
        return;
    }
    frames->installEventFilter(this);
    awaitingFrame = true;
    frames->requestUpdate();
}

bool SliceTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && awaitingFrame) {
        awaitingFrame = false;
        watched->removeEventFilter(this);
        // After this frame is drawn, not within it.
        soon.start();
    }
    return false;
}
