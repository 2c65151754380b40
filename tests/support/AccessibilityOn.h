// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// A headless platform has no screen reader to turn accessibility on, and while it is off Qt
// neither sends its events nor keeps its tables' children up to date. The tests turn it on as
// a screen reader would.
inline void turnOnAccessibility()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}
