// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>

#include <algorithm>

// Records the accessibility events Qt sends while the spy lives, as a screen reader would get
// them; one spy at a time.
class AccessibleEventSpy
{
public:
    AccessibleEventSpy()
    {
        current = this;
        previous = QAccessible::installUpdateHandler(&AccessibleEventSpy::record);
    }
    ~AccessibleEventSpy()
    {
        QAccessible::installUpdateHandler(previous);
        current = nullptr;
    }
    AccessibleEventSpy(const AccessibleEventSpy&) = delete;
    AccessibleEventSpy& operator=(const AccessibleEventSpy&) = delete;

    // How many events of `type` came for `object` since the spy began or was last cleared.
    qsizetype count(const QObject* object, QAccessible::Event type) const
    {
        return std::count(events.cbegin(), events.cend(), Event{object, type});
    }
    void clear() { events.clear(); }

private:
    struct Event
    {
        const QObject* object; // compared, never followed: it may be gone by now
        QAccessible::Event type;
        bool operator==(const Event&) const = default;
    };

    static void record(QAccessibleEvent* event)
    {
        current->events.append({event->object(), event->type()});
    }

    static inline AccessibleEventSpy* current = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
    QList<Event> events;
};
