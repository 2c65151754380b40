// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page/PageFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

PageFit::PageFit(QSize design, double zoom)
    : screen(QGuiApplication::primaryScreen())
    , design(design)
    , zoom(zoom)
{
    fit();
    connect(screen, &QScreen::geometryChanged, this, &PageFit::fit);
}

double PageFit::fitting(double zoom, QSizeF page, QSizeF design)
{
    if (page.isEmpty())
        return zoom;
    return std::min({zoom, page.width() / design.width(), page.height() / design.height()});
}

void PageFit::fit()
{
    // The page's size in its own pixels; the zoom is the toolkit's scale for all its screens, the
    // page's shrinking that of its one screen, the canvas.
    const QSize page = screen->handle()->geometry().size();
    const double scale = fitting(zoom, page, design) / zoom;
    if (qFuzzyCompare(scale, shrunk))
        return;
    QList<std::pair<QWindow*, QRect>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && window->isVisible())
            windows.append({window, window->geometry()});
    }
    QHighDpiScaling::setScreenFactor(screen, scale);
    shrunk = scale;
    for (const auto& [window, drawn] : windows) {
        if (window->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
            // The page is as large as it was, and holds more or fewer of the toolkit's pixels:
            // the window hears of its new size as if the page had changed.
            QWindowSystemInterface::handleGeometryChange(window, window->handle()->geometry());
        } else {
            window->setGeometry(drawn);
        }
    }
}
