// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PageMirror.h"

#include "app/AccessibleOutline.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// The toolkit tells its changes to a plain function.
PageMirror* mirror = nullptr;

emscripten::val page()
{
    return emscripten::val::global("brindelMirror");
}

// A mirrored button pressed in the page, by the toolkit's id of its accessible interface.
void press(unsigned id)
{
    QAccessibleInterface* pressed = QAccessible::accessibleInterface(id);
    if (!pressed || !pressed->isValid())
        return;
    if (QAccessibleActionInterface* actions = pressed->actionInterface())
        actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

EMSCRIPTEN_BINDINGS(page_mirror)
{
    emscripten::function("brindelPress", &press);
}

PageMirror::PageMirror(std::function<QString()> language)
    : language(std::move(language))
{
    mirror = this;
    QAccessible::installUpdateHandler(&PageMirror::accessibilityUpdated);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    page().call<void>("start", emscripten::val::module_property("brindelPress"));
    send();
}

PageMirror::~PageMirror()
{
    QAccessible::installUpdateHandler(nullptr);
    mirror = nullptr;
}

void PageMirror::accessibilityUpdated(QAccessibleEvent* event)
{
    if (mirror)
        mirror->changed(event);
}

void PageMirror::changed(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ObjectShow &&
        event->accessibleInterface()->role() == QAccessible::Notification)
        ++announcements;
    // A step changes the windows many times over; the page hears of them together, once the
    // step is done or waits in a box.
    if (!sending) {
        sending = true;
        QTimer::singleShot(0, this, &PageMirror::send);
    }
}

void PageMirror::send()
{
    sending = false;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QJsonObject outline{
        {QStringLiteral("language"), language()},
        {QStringLiteral("announcements"), announcements},
        {QStringLiteral("screen"),
         QJsonArray{screen.x(), screen.y(), screen.width(), screen.height()}},
        {QStringLiteral("windows"), AccessibleOutline::ofWindows()}};
    page().call<void>("show", QJsonDocument(outline).toJson(QJsonDocument::Compact).toStdString());
}
