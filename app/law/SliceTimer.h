// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Calls for the slices of a long count that a window runs on its event loop, so that the window
// shows its progress between them. On the desktop the next slice comes as soon as the event loop
// is free: the window has drawn by then. In a browser's page the browser draws when its own
// scheduler lets it, and a waiting timer can go first for a tenth of a second and more; there
// the next slice waits until the window has been given its next frame, or a tenth of a second
// where no frame comes (a page in a hidden tab is given none).
class SliceTimer : public QObject
{
    Q_OBJECT

public:
    enum class Pace
    {
        Immediately,
        AfterFrame
    };
#ifdef Q_OS_WASM
    static constexpr Pace platformPace = Pace::AfterFrame;
#else
    static constexpr Pace platformPace = Pace::Immediately;
#endif

    explicit SliceTimer(QWidget& window, Pace pace = platformPace);

    // The first slice comes at once; each later one after sliceDone(), as the pace allows.
    void start();
    void stop();
    void sliceDone();
    bool isActive() const
    {
        return active;
    }

signals:
    void due();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    const Pace pace;
    QTimer soon;
    bool active = false;
    bool awaitingFrame = false;
};
