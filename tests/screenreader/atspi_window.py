#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# atspi_window.py once|serve APPLICATION: what a screen reader can read of the program named
# APPLICATION through AT-SPI: each table that shows, read cell by cell through the table
# interface and child by child, the text of each message box that is open, and the size of the
# tables and named panels; as one line of JSON.
#   once   reads once, as a new client with nothing cached, and ends.
#   serve  registers for the events a screen reader listens to and runs libatspi's event loop,
#          as Orca does, so that libatspi keeps what it has read and updates it only as the
#          program's events tell; reads again for each line on standard input.
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The events Orca registers for that keep libatspi's cache up to date.
SCREEN_READER_EVENTS = ["object:property-change", "object:children-changed",
                        "object:state-changed", "object:text-changed"]


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            return app
    raise LookupError(f"no application {name} on the accessibility bus")


def showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def children(accessible):
    return [accessible.get_child_at_index(index) for index in range(accessible.get_child_count())]


def name_of(accessible):
    return accessible.get_name() if accessible is not None else None


def table_contents(table):
    rows, columns = Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)
    return {
        "rows": rows,
        "columns": columns,
        "column headers": [name_of(Atspi.Table.get_column_header(table, c))
                           for c in range(columns)],
        "row headers": [name_of(Atspi.Table.get_row_header(table, r)) for r in range(rows)],
        "cells": [[name_of(Atspi.Table.get_accessible_at(table, r, c)) for c in range(columns)]
                  for r in range(rows)],
        "children": [[child.get_role_name(), name_of(child)] for child in children(table)],
    }


def size(accessible):
    extents = Atspi.Component.get_extents(accessible, Atspi.CoordType.WINDOW)
    return [extents.width, extents.height]


def read_window(app):
    """{"tables": {key: contents}, "boxes": [texts], "sizes": {key: [width, height]}} of the
    showing tables, the open boxes, and the tables and named panels. A table or panel is keyed
    by its name after the names of the panels it lies in (both chart tables are called "Tabulka
    grafu"; their charts' names tell them apart)."""
    tables, boxes, sizes = {}, [], {}

    def visit(accessible, place):
        if accessible is None or not showing(accessible):
            return
        role = accessible.get_role()
        name = accessible.get_name()
        if role == Atspi.Role.TABLE:
            key = " / ".join(place + [name])
            tables[key] = table_contents(accessible)
            sizes[key] = size(accessible)
            return
        if role == Atspi.Role.ALERT:
            boxes.append([text for text in labels(accessible) if text])
            return
        if name and role == Atspi.Role.PANEL:
            place = place + [name]
            sizes[" / ".join(place)] = size(accessible)
        for child in children(accessible):
            visit(child, place)

    for window in children(app):
        visit(window, [])
    return {"tables": tables, "boxes": boxes, "sizes": sizes}


def labels(accessible):
    found = [accessible.get_name()] if accessible.get_role() == Atspi.Role.LABEL else []
    for child in children(accessible):
        found += labels(child)
    return found


def serve(name):
    listener = Atspi.EventListener.new(lambda event: None)
    for event in SCREEN_READER_EVENTS:
        listener.register(event)
    app = application(name)

    def answer(channel, condition):
        if not sys.stdin.readline():
            Atspi.event_quit()
            return False
        try:
            print(json.dumps(read_window(app), ensure_ascii=False), flush=True)
        except Exception as error:  # the window changed while it was read; the caller asks again
            print(json.dumps({"error": repr(error)}), flush=True)
        return True

    GLib.io_add_watch(sys.stdin.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, answer)
    print("ready", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    mode, name = sys.argv[1:]
    if mode == "once":
        print(json.dumps(read_window(application(name)), ensure_ascii=False))
    else:
        serve(name)
