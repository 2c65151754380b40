# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window's minimum size, as the window manager learns it, must not grow when the user
# drags the bars between the tables and the charts: a window whose minimum grew with each drag
# could no longer be made small again, and might not fit the screen.
import re

from waiting import CheckFailed, wait_for
from window_design import DESIGN

# Where the bars lie in the window as designed, in pixels from the client area's top left corner:
# the description line is 49 high, the first chart 256 below it, the chart area starts right of
# the 545-wide table area and its 3-wide bar.
CHART_AREA = (548, DESIGN[0])
CHARTS_BAR = ((CHART_AREA[0] + CHART_AREA[1]) // 2, 306)
TABLES_CHARTS_BAR = (546, 300)
# Each drag: the bar, how far it goes, and the area before it, which grows along the drag.
DRAGS = ((CHARTS_BAR, (0, 130), "Graf 1"),
         (TABLES_CHARTS_BAR, (400, 0), "Tabulka 1"))

_MINIMUM = re.compile(r"program specified minimum size: (\d+) by (\d+)")


def check_minimum_size_stays(desktop, window, readers):
    """Drags the bar between the two charts down, then the bar between tables and charts to the
    right, and fails if the window's minimum size grew; else returns the sizes it had."""
    minimum = [_minimum_size(desktop, window)]
    for bar, offset, area in DRAGS:
        along = 0 if offset[0] else 1
        before = readers.fresh()["sizes"][area][along]
        _drag(desktop, window, bar, offset)
        # The area grew: the drag took effect, and the window has been laid out anew.
        wait_for(lambda: readers.fresh()["sizes"][area][along] > before,
                 f"{area} to grow when the bar after it is dragged by {offset}")
        minimum.append(_minimum_size(desktop, window))
    sizes = " → ".join(f"{width}×{height}" for width, height in minimum)
    if any(w > minimum[0][0] or h > minimum[0][1] for w, h in minimum[1:]):
        raise CheckFailed(f"the window's minimum size grew as its bars were dragged: {sizes}")
    return sizes


def _minimum_size(desktop, window):
    hints = desktop.run("xprop", "-id", window, "WM_NORMAL_HINTS")
    found = _MINIMUM.search(hints)
    if not found:
        raise CheckFailed(f"the window gives the window manager no minimum size:\n{hints}")
    return int(found[1]), int(found[2])


def _drag(desktop, window, start, offset):
    x, y = start
    desktop.run("xdotool", "mousemove", "--window", window, str(x), str(y), "mousedown", "1",
                "mousemove", "--window", window, str(x + offset[0]), str(y + offset[1]),
                "mouseup", "1")
