# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The text of the main window's two tables in two screenshots of the same zoom, compared word by
# word: a letter or digit drawn with a stroke missing (a 6 that reads 5, a 0 that reads as an
# open curve) shows as ink one picture has and the other lacks. Two systems may set a word a
# pixel or two apart, and smooth its edges otherwise; so each word is laid on its twin where
# they match best, and only ink that has no ink of the other picture within a pixel counts.
import subprocess

from window_design import DESIGN

# The main window's tables' panels, in its pixels at 100 %, below the description line; table 2
# below table 1 and the splitter.
TABLES = {"table 1": (0, 49, 545, 254), "table 2": (0, 306, 545, 231)}
# Ink: the text's dark pixels, not the tables' grey grid.
INK = 110
# Words of a line are apart by more than this many blank pixels (at 100 %): the text of a cell
# is one word, its letters apart by less.
WORD_GAP = 6
# How far two twins may lie apart, and how much of a word's ink may lack a twin: a stroke
# missing takes far more.
SHIFT = 4
UNMATCHED_SHARE = 0.12
UNMATCHED_LEAST = 4


class Picture:
    """A screenshot's pixels as darkness, read through ImageMagick as a PGM file."""

    def __init__(self, path):
        pgm = subprocess.run(["convert", path, "-colorspace", "Gray", "-depth", "8", "pgm:-"],
                             capture_output=True, check=True).stdout
        fields, position = [], 0
        while len(fields) < 4:
            end = position
            while pgm[end:end + 1].isspace():
                end += 1
            start = end
            while not pgm[end:end + 1].isspace():
                end += 1
            fields.append(pgm[start:end])
            position = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = pgm[position + 1:]

    def darkness(self, x, y):
        return 255 - self.pixels[y * self.width + x]

    def ink(self, x, y):
        return self.pixels[y * self.width + x] < INK


def client_area(picture, zoom):
    """The window's client area in a screenshot of the whole window, whose frame, where it has
    one, is as wide on the left, right and bottom."""
    width, height = round(DESIGN[0] * zoom), round(DESIGN[1] * zoom)
    frame = (picture.width - width) // 2
    return frame, picture.height - frame - height


def words(picture, zoom, area):
    """Each word of the text in `area` (left, top, width, height at 100 %) as the set of its ink
    pixels relative to the area, in reading order."""
    left, top = client_area(picture, zoom)
    x0, y0 = left + round(area[0] * zoom), top + round(area[1] * zoom)
    width, height = round(area[2] * zoom), round(area[3] * zoom)
    ink = {(x, y) for y in range(height) for x in range(width)
           if picture.ink(x0 + x, y0 + y)}
    rows = sorted({y for _, y in ink})
    found = []
    for band in _runs(rows, 1):
        band_ink = {(x, y) for x, y in ink if band[0] <= y <= band[-1]}
        columns = sorted({x for x, _ in band_ink})
        for word in _runs(columns, round(WORD_GAP * zoom)):
            found.append({(x, y) for x, y in band_ink if word[0] <= x <= word[-1]})
    return found


def _runs(values, gap):
    """Sorted values split where consecutive ones are more than `gap` apart."""
    runs = []
    for value in values:
        if runs and value - runs[-1][-1] <= gap:
            runs[-1].append(value)
        else:
            runs.append([value])
    return runs


def unmatched(word, twin):
    """The least ink of `word` without ink of `twin` within a pixel, over the shifts that lay
    one on the other, and that shift's converse count."""
    near = {(x + dx, y + dy) for x, y in twin for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    best = None
    for dx in range(-SHIFT, SHIFT + 1):
        for dy in range(-SHIFT, SHIFT + 1):
            missing = sum((x + dx, y + dy) not in near for x, y in word)
            if best is None or missing < best[0]:
                best = (missing, dx, dy)
    missing, dx, dy = best
    moved = {(x + dx, y + dy) for x, y in word}
    moved_near = {(x + ex, y + ey) for x, y in moved for ex in (-1, 0, 1) for ey in (-1, 0, 1)}
    extra = sum(point not in moved_near for point in twin)
    return missing, extra


def differences(reference_path, other_path, zoom, what):
    """What differs between the tables' words in two screenshots at `zoom`, as failures."""
    reference, other = Picture(reference_path), Picture(other_path)
    failures = []
    for table, area in TABLES.items():
        expected, got = words(reference, zoom, area), words(other, zoom, area)
        if len(expected) != len(got):
            failures.append(f"{what}, {table}: {len(expected)} words in {reference_path}, "
                            f"{len(got)} in {other_path}")
            continue
        for number, (word, twin) in enumerate(zip(expected, got), 1):
            for lacking, ink in zip(unmatched(word, twin), (word, twin)):
                if lacking > max(UNMATCHED_LEAST, UNMATCHED_SHARE * len(ink)):
                    x = min(x for x, _ in word)
                    y = min(y for _, y in word)
                    failures.append(f"{what}, {table}: word {number} (at {x}, {y} in the "
                                    f"table) differs: {lacking} of its {len(ink)} ink pixels "
                                    f"have no twin; see {reference_path} and {other_path}")
                    break
    return failures
