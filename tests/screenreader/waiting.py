# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Waiting for something another process does, by asking again until it is so: the desktop, the
# screen reader and the program each take their own time, and a fixed pause would be too short
# on a busy machine and needlessly long on an idle one.
import time

# Long enough for a loaded machine running other tests beside this one.
DEFAULT_TIMEOUT = 20.0
POLL_INTERVAL = 0.05


class CheckFailed(Exception):
    """What the screen reader said or the window showed is not what was expected."""


def wait_for(condition, what, timeout=DEFAULT_TIMEOUT):
    """Returns the first true value of condition(); fails naming `what` if none comes in time.
    `what` may be a function, asked on failure, to tell how things stand then."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise CheckFailed(f"waited {timeout:.0f} s for {what() if callable(what) else what}")
        time.sleep(POLL_INTERVAL)
