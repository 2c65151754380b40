// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page/PageMirror.h"

#include "app/page/AccessibleOutline.h"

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

// What the page does to a mirrored control, by the toolkit's id of its accessible interface:
// presses it (a click, or a screen reader's activation), or gives it the focus (the page's
// focus moved onto it), so that the keys the page passes on reach the same control.
void act(unsigned id, bool press)
{
    QAccessibleInterface* control = QAccessible::accessibleInterface(id);
    if (!control || !control->isValid())
        return;
    if (QAccessibleActionInterface* actions = control->actionInterface())
        actions->doAction(press ? QAccessibleActionInterface::pressAction()
                                : QAccessibleActionInterface::setFocusAction());
}

} // namespace

EMSCRIPTEN_BINDINGS(page_mirror)
{
    emscripten::function("brindelAct", &act);
}

PageMirror::PageMirror(std::function<QString()> language)
    : language(std::move(language))
{
    mirror = this;
    QAccessible::installUpdateHandler(&PageMirror::accessibilityUpdated);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    page().call<void>("start", emscripten::val::module_property("brindelAct"));
    // The first outline after the window's first frame, which it need not wait for.
    schedule();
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
    schedule();
}

// A step changes the windows many times over; the page hears of them together, once the step is
// done or waits in a box.
void PageMirror::schedule()
{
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
