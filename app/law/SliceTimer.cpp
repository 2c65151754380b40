// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/SliceTimer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {
// The longest a slice waits for the window's frame.
constexpr int frameWaitMilliseconds = 100;
} // namespace

SliceTimer::SliceTimer(QWidget& window, Pace pace)
    : window(window)
    , pace(pace)
{
    soon.setSingleShot(true);
    connect(&soon, &QTimer::timeout, this, [this] {
        awaitingFrame = false;
        emit due();
    });
}

void SliceTimer::start()
{
    active = true;
    awaitingFrame = false;
    soon.start(0);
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
        soon.start(0);
        return;
    }
    frames->installEventFilter(this);
    awaitingFrame = true;
    frames->requestUpdate();
    soon.start(frameWaitMilliseconds);
}

bool SliceTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || !awaitingFrame)
        return false;
    awaitingFrame = false;
    watched->removeEventFilter(this);
    // After this frame is drawn, not within it.
    soon.start(0);
    // The request was only for the frame. A widget's window answers one by repainting itself
    // whole, where the slice changed only its progress.
    return true;
}

#include "moc_SliceTimer.cpp"
