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

    // How many events of `type` came for `object` since the spy began or was last cleared; none
    // came for no object.
    qsizetype count(const QObject* object, QAccessible::Event type) const
    {
        if (!object)
            return 0;
        return std::count_if(events.cbegin(), events.cend(), [&](const Event& event) {
            return event.object == object && event.type == type;
        });
    }
    // The same for an interface that stands for no object of its own, such as a table's cell.
    qsizetype count(QAccessibleInterface* interface, QAccessible::Event type) const
    {
        const QAccessible::Id id = QAccessible::uniqueId(interface);
        return std::count_if(events.cbegin(), events.cend(), [&](const Event& event) {
            return event.id == id && event.type == type;
        });
    }
    void clear() { events.clear(); }

private:
    struct Event
    {
        const QObject* object; // compared, never followed: it may be gone by now
        QAccessible::Id id;
        QAccessible::Event type;
    };

    static void record(QAccessibleEvent* event)
    {
        current->events.append({event->object(), event->uniqueId(), event->type()});
    }

    static inline AccessibleEventSpy* current = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
    QList<Event> events;
};
