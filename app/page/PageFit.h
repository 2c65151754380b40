// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>
#include <QSizeF>

class QScreen;

// In the page the window shows whole on any screen: where the page is smaller than the window's
// design at the zoom asked for, the toolkit draws every window smaller, by as much as the whole
// window needs to fit, and follows the page as it changes (a device turned, the browser zoomed).
// The windows keep their sizes in the toolkit's pixels but for the main window, which fills the
// page at every scale.
class PageFit : public QObject
{
public:
    // Fits a window designed at `design`, drawn at `zoom`, from now on.
    PageFit(QSize design, double zoom);

    // The largest scale up to `zoom` at which a window designed at `design` fits whole into
    // `page`; `zoom` while the page has no size yet.
    static double fitting(double zoom, QSizeF page, QSizeF design);

private:
    void fit();

    QScreen* const screen;
    const QSize design;
    const double zoom;
    double shrunk = 1.0;
};
