# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's window as AT-SPI clients read it (atspi_window.py): a long-lived one that, like
# Orca, keeps what it has read and relies on the program's events to learn what changed, and a
# new one for each reading, which asks the program for everything. A difference between them is
# a change the program did not tell of, which a screen reader would read out wrong.
import json
import os
import select
import sys

from waiting import DEFAULT_TIMEOUT, CheckFailed, wait_for

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_window.py")


class WindowReaders:
    """Both clients of the application named `application`, which must be on the bus."""

    def __init__(self, desktop, application):
        self.desktop = desktop
        self.application = application
        self.caching = desktop.start("caching-reader",
                                     [sys.executable, READER, "serve", application], pipes=True)
        if self._answer() != "ready":
            raise CheckFailed("the caching AT-SPI reader did not start (see caching-reader.log)")

    def fresh(self):
        """The window as a new client reads it."""
        return json.loads(self.desktop.run(sys.executable, READER, "once", self.application))

    def cached(self):
        """The window as the long-lived client reads it."""
        self.caching.stdin.write("read\n")
        self.caching.stdin.flush()
        return json.loads(self._answer())

    def expect_same(self, after):
        """Waits until both clients read the same tables (the long-lived one may still be taking
        in the program's last events); fails with what differs if they never do."""
        differences = []

        def same():
            differences[:] = _differences(self.cached(), self.fresh())
            return not differences

        wait_for(same, lambda: f"the cached tables to match the window after {after}; they "
                               "differ:\n" + "\n".join(differences))

    def _answer(self):
        if not select.select([self.caching.stdout], [], [], DEFAULT_TIMEOUT)[0]:
            raise CheckFailed("the caching AT-SPI reader did not answer")
        answer = self.caching.stdout.readline().strip()
        if not answer:
            raise CheckFailed("the caching AT-SPI reader ended (see caching-reader.log)")
        return answer


def _differences(cached, fresh):
    if "error" in cached:
        return [f"  the caching reader failed: {cached['error']}"]
    cached, fresh = cached["tables"], fresh["tables"]
    found = []
    for table in sorted(set(cached) | set(fresh)):
        if table not in cached or table not in fresh:
            found.append(f"  {table}: only the {'fresh' if table in fresh else 'cached'} "
                         "reading shows it")
            continue
        for part, value in fresh[table].items():
            if cached[table].get(part) != value:
                found.append(f"  {table}, {part}:\n    cached {cached[table].get(part)}\n"
                             f"    fresh  {value}")
    return found
