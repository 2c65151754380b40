# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where a box's button is on the page, read from a screenshot. The page is one canvas, so the
# browser cannot say where anything on it is; the box is found as a user finds it, by its title
# bar, the one band of the active title's colour on the page. Only the standard library: PNG
# is decoded here (8-bit RGB or RGBA, not interlaced, as both browsers' screenshots are).
import struct
import zlib

# The active window title's colour as the page draws it, and where buttons are in a window: a
# box's button is in its bottom right-hand corner, the law window's Save table button in its
# bottom left-hand corner.
ACTIVE_TITLE = (48, 140, 198)
BUTTON_FROM_CORNER = (54, 26)
SAVE_TABLE_FROM_CORNER = (82, 26)
TITLE_BAR_LENGTH = 150


class Picture:
    def __init__(self, png):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG picture")
        chunks, position = {}, 8
        while position < len(png):
            length, kind = struct.unpack(">I4s", png[position:position + 8])
            chunks.setdefault(kind, []).append(png[position + 8:position + 8 + length])
            position += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
            ">IIBBBBB", chunks[b"IHDR"][0])
        if depth != 8 or colour not in (2, 6) or interlace:
            raise ValueError("only 8-bit RGB or RGBA pictures without interlacing are read")
        self.channels = 3 if colour == 2 else 4
        self.rows = self._unfilter(zlib.decompress(b"".join(chunks[b"IDAT"])))

    def _unfilter(self, raw):
        stride, step = self.width * self.channels, self.channels
        rows, previous, position = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, row = raw[position], bytearray(raw[position + 1:position + 1 + stride])
            position += 1 + stride
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                up = previous[i]
                corner = previous[i - step] if i >= step else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 0xFF
                elif kind == 2:
                    row[i] = (row[i] + up) & 0xFF
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    estimate = left + up - corner
                    nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                                  (abs(estimate - corner), 2, corner))[2]
                    row[i] = (row[i] + nearest) & 0xFF
            rows.append(row)
            previous = row
        return rows

    def pixel(self, x, y):
        start = x * self.channels
        return tuple(self.rows[y][start:start + 3])


class WindowFrame:
    """The client area of the active window on the page, in page pixels."""

    def __init__(self, left, right, top, bottom):
        self.left, self.right, self.top, self.bottom = left, right, top, bottom


def active_window(png):
    """The window on the page whose title bar shows it active (a box, the law window), or None.
    Its left and right are the title bar's; its bottom is where its own background ends, along
    its left edge below the title bar and the frame's band under it."""
    picture = Picture(png)
    # A selected table cell has the same colour; a title bar is a long band of it.
    title = []
    for y in range(picture.height):
        row = [x for x in range(picture.width) if picture.pixel(x, y) == ACTIVE_TITLE]
        if len(row) >= TITLE_BAR_LENGTH:
            title.append((min(row), max(row), y))
    if not title:
        return None
    top = max(y for _, _, y in title) + 1
    left = min(left for left, _, _ in title)
    edge = lambda y: picture.pixel(left + 2, y)
    bottom = top
    while bottom < picture.height and edge(bottom) == edge(top):
        bottom += 1
    inside = edge(bottom)
    while bottom < picture.height and edge(bottom) == inside:
        bottom += 1
    return WindowFrame(left, max(right for _, right, _ in title), top, bottom)


def _button(png, place):
    """`place` applied to the active window's frame, or None when no window is active."""
    frame = active_window(png)
    return None if frame is None else place(frame)


def box_button(png):
    """The middle of the bottom right-hand button of the box on the page, or None."""
    return _button(png, lambda frame: (frame.right - BUTTON_FROM_CORNER[0],
                                       frame.bottom - BUTTON_FROM_CORNER[1]))


def law_save_table_button(png):
    """The middle of the law window's first button in its bottom left-hand corner, which saves
    the table, or None."""
    return _button(png, lambda frame: (frame.left + SAVE_TABLE_FROM_CORNER[0],
                                       frame.bottom - SAVE_TABLE_FROM_CORNER[1]))
