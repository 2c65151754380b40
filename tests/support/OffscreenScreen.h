// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSize>
#include <qpa/qplatformnativeinterface.h>

// Gives the offscreen platform's one screen another size, a laptop's or a projector's. The
// platform offers this through its native interface alone; false where it does not.
inline bool setOffscreenScreenSize(QSize size)
{
    using Configuration = QJsonObject (*)(QPlatformNativeInterface*);
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return false;
    const auto configuration =
        reinterpret_cast<Configuration>(native->nativeResourceForIntegration("configuration"));
    const auto setConfiguration = reinterpret_cast<SetConfiguration>(
        native->nativeResourceForIntegration("setConfiguration"));
    if (!configuration || !setConfiguration)
        return false;
    QJsonObject settings = configuration(native);
    QJsonArray screens = settings[QLatin1String("screens")].toArray();
    QJsonObject screen = screens.at(0).toObject();
    screen[QLatin1String("width")] = size.width();
    screen[QLatin1String("height")] = size.height();
    screens.replace(0, screen);
    settings[QLatin1String("screens")] = screens;
    setConfiguration(settings, native);
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->size() == size;
}
