#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""make windows-test, on screen: each program of the Windows build run under Wine on a virtual
desktop of its own with Czech regional settings, as a student's PC shows it, played with keys
and clicks as a teacher plays it, against the Linux program of the plain build played the same
way. After every action the Windows program's transcript (--transcript) must equal the Linux
one's:

- a whole cycle of lesson 7, step 4's boxes closed with Enter, Escape and Enter again, and
  Backspace from step 5 back onto step 4, whose boxes open again; then the law window's 10^6
  cycles, three times. The cycle is played twice under Wine: the same lesson, the same draws.
- the teacher's controls: Ctrl+plus to 125 % and 150 % with a screenshot of each, and the
  window under the system's display scaling at 125 % and 150 %, each compared with Linux's at
  the same scale, word by word (compare_text.py); F1 in Czech, its
  English button, F1 in English; the law window run and its table saved through the system's
  save dialog into a folder with Czech letters, as the spreadsheet form.

    wine_screen_test.py WINDOWS-BUILD LINUX-BUILD OUT-DIR
"""

import asyncio
import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "screenreader"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web", "tests"))

from desktop_session import PrivateDesktop  # noqa: E402
from waiting import CheckFailed, wait_for  # noqa: E402
from web_test import (LESSON, PROGRAMS, Hands, compare, play_cycle, play_law,  # noqa: E402
                      settle, wait_for_lines)
from playing import TranscribedProgram, no_picture  # noqa: E402
import compare_text  # noqa: E402

WINE_RUN = os.path.join(ROOT, "windows", "tools", "wine-run.sh")
CZECH_FOLDER = "Výuka selekce – Žluťoučký kůň"
ZOOMS = (1.25, 1.5)
# A laptop's full HD screen, on which the window fits at both zooms.
SCREEN = "1920x1080x24"
KEYS = {"Enter": "Return", "Backspace": "BackSpace"}
# A button's border is darker than a window's background, which is lighter than mid-grey.
BORDER_DARKNESS = 80


class Program(TranscribedProgram):
    """A program on a private desktop, its transcript read as it comes, keys given with
    xdotool to the window that has the focus."""

    def __init__(self, desktop, name, command, cwd=None):
        super().__init__(desktop, command, cwd)
        self.name = name
        # The boxes a key has gone to.
        self.answered = set()

    async def press(self, key):
        """A key to the program's window that has the keyboard; one meant for a box that has just
        opened, once that box has it. Under Wine a window takes the keyboard only when the
        program answers the window manager's offer of it, a moment after the window shows or
        the one above it closes; meanwhile the window manager keeps the keyboard on a window of
        its own, and a key sent then would be lost."""
        if self.lines() and self.lines()[-1].startswith("box: "):
            box = await until(self.new_box_with_keyboard)
            if not box:
                raise CheckFailed(f"no new box of {self.name} got the keyboard; window "
                                  f"{self.focus()} has it")
            self.answered.add(box)
        elif not self.window_with_keyboard():
            await self.keyboard_back()
        self.desktop.run("xdotool", "key", KEYS.get(key, key))

    async def keyboard_back(self):
        """Gives the keyboard to the program's window on top, as a click on it would, where a
        window of the program has closed: the window manager offers it to the window below, but
        under Wine the offer may come while the program's own focus is still in a window of the
        closing dialog, and Wine hands the keyboard on to that window, which is going."""
        stacking = self.desktop.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        windows = [str(int(number, 16)) for number in re.findall(r"0x[0-9a-f]+", stacking)]
        mine = [window for window in windows if self.of_program(window)]
        if mine:
            self.xdotool("windowactivate", mine[-1])
        if not await until(self.window_with_keyboard):
            raise CheckFailed(f"no window of {self.name} got the keyboard; window "
                              f"{self.focus()} has it")

    def focus(self):
        """The id of the window that has the keyboard; nothing while no window has it."""
        return self.xdotool("getwindowfocus").strip()

    def window_with_keyboard(self):
        """The id of the program's window that has the keyboard, or None."""
        focus = self.focus()
        return focus if self.of_program(focus) else None

    def of_program(self, window):
        return bool(window) and self.xdotool("getwindowpid", window).strip() == str(
            self.process.pid)

    def new_box_with_keyboard(self):
        """The id of the box (titled with the program's name) that has the keyboard, if no key
        has gone to it yet; else None. A box that has just closed may stay on the screen a
        moment, with the keyboard."""
        boxes = self.xdotool("search", "--onlyvisible", "--name", f"^{self.name}$").split()
        focus = self.focus()
        return focus if focus in boxes and focus not in self.answered else None

    def xdotool(self, *arguments):
        """What xdotool answers, empty where it finds nothing."""
        return subprocess.run(["xdotool", *arguments], env=self.desktop.env, capture_output=True,
                              text=True).stdout

    async def started(self):
        await wait_for_lines(self.lines, 0, f"{self.name} to start", timeout=120)
        await settle(self.lines)

    def window(self, title):
        """The id of the visible window whose title begins with `title`, or None."""
        found = self.xdotool("search", "--onlyvisible", "--name", "^" + title).split()
        return found[0] if found else None

    def geometry(self, window):
        """Where `window` is on the screen and its size, without a window manager's frame."""
        values = dict(line.split(":", 1) for line in
                      self.desktop.run("xwininfo", "-id", window).splitlines() if ":" in line)
        return tuple(int(values[key].strip()) for key in
                     ("  Absolute upper-left X", "  Absolute upper-left Y", "  Width", "  Height"))

    def screenshot(self, window, path):
        x, y, width, height = self.geometry(window)
        self.desktop.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                         "+repage", path)

    def lowest_button(self, window):
        """Where to click the button in the bottom left-hand corner of `window`: found on a
        screenshot, a little above the lowest border drawn there."""
        x, y, width, height = self.geometry(window)
        shot = os.path.join(self.desktop.directory, "window.png")
        self.screenshot(window, shot)
        picture = compare_text.Picture(shot)
        # A frame's edge runs across the whole window; a button's border not to its middle.
        column, middle = min(30, width - 1), width // 2
        border = next(row for row in range(height - 1, 0, -1)
                      if picture.darkness(column, row) > BORDER_DARKNESS
                      and picture.darkness(middle, row) <= BORDER_DARKNESS)
        return x + column, y + border - 8

    def click(self, x, y):
        self.desktop.run("xdotool", "mousemove", str(x), str(y), "click", "1")


class Platform:
    """Linux, or Windows under Wine: how a program of its build is started."""

    def __init__(self, name, build):
        # Absolute, as a program may be started from another folder.
        self.name, self.build = name, os.path.abspath(build)

    def command(self, program, arguments):
        if self.name == "Linux":
            return [os.path.join(self.build, "app", program)] + arguments
        return [WINE_RUN, os.path.join(self.build, program + ".exe")] + arguments

    def prepare(self, desktop):
        """As on a new PC: no zoom or language that an earlier run remembered. Each desktop has
        a home of its own on Linux; Wine's prefix is the build's, with Czech settings."""
        if self.name == "Linux":
            return
        desktop.env.update(WINEPREFIX=os.environ["WINEPREFIX"], WINE_LOCALE="cs_CZ.UTF-8",
                           WINEDEBUG="-all")
        subprocess.run([WINE_RUN, "reg", "delete", r"HKCU\Software\Brindel", "/f"],
                       env=desktop.env, capture_output=True)


async def played(platform, program, work, run=1):
    """A whole cycle, Backspace onto step 4 included, then the law window: the transcript of
    the start, each action's lines, and the law's lines."""
    with PrivateDesktop(os.path.join(work, f"{platform.name}-{program}-cycle-{run}")) as desktop:
        platform.prepare(desktop)
        running = Program(desktop, program, platform.command(
            program, ["--seed", str(LESSON), "--transcript", "--language", "cs"]))
        await running.started()
        start = running.lines()
        blocks, _ = await play_cycle(Hands(running.press), running.lines, no_picture)
        law, _ = await play_law(running.press, running.lines)
        return start, blocks, law


async def teacher(platform, program, work, out):
    """The teacher's controls on one program: the zoomed windows' screenshots, the help box in
    both languages, and the law window's table saved in a Czech folder. Returns the
    screenshots' paths by zoom and what went wrong."""
    failures, shots = [], {}
    with PrivateDesktop(os.path.join(work, f"{platform.name}-{program}-teacher"),
                        SCREEN) as desktop:
        platform.prepare(desktop)
        # Started from a folder with Czech letters, where the save dialog opens.
        folder = os.path.join(work, f"{desktop.directory}-{CZECH_FOLDER}")
        os.makedirs(folder)
        running = Program(desktop, program, platform.command(
            program, ["--seed", str(LESSON), "--transcript", "--language", "cs"]), cwd=folder)
        await running.started()
        for _ in range(3):
            await step(running, "Enter")
        for zoom in ZOOMS:
            await step(running, "ctrl+equal")
            window = wait_for(lambda: running.window("Algoritmus selekce"), "the zoomed window")
            await asyncio.sleep(1.0)  # Wine paints a new window a moment after it maps it
            shots[zoom] = os.path.join(out, f"{platform.name}-{program}-{int(zoom * 100)}.png")
            running.screenshot(window, shots[zoom])
        await step(running, "ctrl+0")

        failures += await help_in_both_languages(running, program)
        failures += await law_table_saved(running, folder)
        running.process.terminate()
    return shots, [f"{platform.name} {program}: {failure}" for failure in failures]


async def system_scaled(platform, program, factor, work, out):
    """A screenshot of step 3 with the system's display scaling at `factor`, as a laptop set to
    125 % or 150 % shows the window (QT_SCALE_FACTOR stands in for the system's setting)."""
    with PrivateDesktop(os.path.join(work, f"{platform.name}-{program}-scaled-{factor}"),
                        SCREEN) as desktop:
        platform.prepare(desktop)
        desktop.env["QT_SCALE_FACTOR"] = str(factor)
        running = Program(desktop, program, platform.command(
            program, ["--seed", str(LESSON), "--transcript", "--language", "cs"]))
        await running.started()
        for _ in range(3):
            await step(running, "Enter")
        window = wait_for(lambda: running.window("Algoritmus selekce"), "the window")
        await asyncio.sleep(1.0)
        shot = os.path.join(out, f"{platform.name}-{program}-system-{int(factor * 100)}.png")
        running.screenshot(window, shot)
        running.process.terminate()
        return shot


async def step(running, key):
    before = len(running.lines())
    await running.press(key)
    await wait_for_lines(running.lines, before, f"an answer to {key}")
    await settle(running.lines)


async def help_in_both_languages(running, program):
    failures = []
    await running.press("F1")
    if not await until(lambda: running.window(f"Nápověda – {program}")):
        return ["F1 showed no Czech help"]
    # From its Close button, Shift+Tab reaches the English button.
    before = len(running.lines())
    await running.press("shift+Tab")
    await running.press("space")
    await wait_for_lines(running.lines, before, "the window in English")
    await settle(running.lines)
    if not any("Next step" in line for line in running.lines()[before:]):
        failures.append("the help's English button did not make the window English")
    await running.press("F1")
    if not await until(lambda: running.window(f"Help – {program}")):
        failures.append("F1 showed no English help")
    await running.press("Escape")
    if not await until(lambda: not running.window(f"Help – {program}")):
        failures.append("Escape did not close the help")
    return failures


async def law_table_saved(running, folder):
    """L, Enter to run its 10 000 cycles, then its Save table button clicked and the name the
    save dialog suggests taken, in `folder`, the program's working folder, where the dialog
    opens. (No path is typed: xdotool types a letter off the keyboard's layout by remapping a
    key for it, which Wine may read too late.)"""
    def saved():
        return glob.glob(os.path.join(glob.escape(folder), "*.csv"))

    await running.press("l")
    law = await until(lambda: running.window("The law of tournament selection"))
    if not law:
        return ["L opened no law window"]
    before = len(running.lines())
    await running.press("Enter")
    await wait_for_lines(running.lines, before, "the law window's count", timeout=60)
    await settle(running.lines)
    told = next(line for line in running.lines()[before:] if "copies by rank" in line)
    running.click(*running.lowest_button(law))
    dialog = await until(lambda: running.window("Save the table"))
    if not dialog:
        return ["the law window's Save table button opened no save dialog"]
    await asyncio.sleep(1.0)
    await running.press("Enter")
    if not await until(saved, timeout=10):
        shot = os.path.join(running.desktop.directory, "save-dialog.png")
        running.desktop.run("import", "-window", "root", shot)
        return [f"no table was saved in {folder}; the screen is in {shot}"]
    await running.press("Escape")
    return check_spreadsheet_table(saved()[0], told)


def check_spreadsheet_table(path, told):
    """The saved table in the form of an English user's spreadsheet (the window speaks English
    by now, the regional settings are Czech): a byte-order mark, ";" between six fields,
    decimal commas, and the counted copies."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    rows = [row.split(";") for row in text.removeprefix("\ufeff").strip().splitlines()]
    copies = told.split("copies by rank")[-1].split()
    if (not text.startswith("\ufeff") or rows[0][:2] != ["Rank", "Fitness"]
            or any(len(row) != 6 for row in rows) or [row[2] for row in rows[1:]] != copies
            or "." in text):
        return [f"the saved table\n{text}\nis not the spreadsheet's form of the copies "
                f"{' '.join(copies)}"]
    return []


async def until(condition, timeout=20.0):
    """The first true answer of `condition` within `timeout` seconds, or None."""
    for _ in range(int(timeout / 0.1)):
        answer = condition()
        if answer:
            return answer
        await asyncio.sleep(0.1)
    return None


async def main(windows_build, linux_build, out):
    os.makedirs(out, exist_ok=True)
    linux, windows = Platform("Linux", linux_build), Platform("Windows", windows_build)
    failures = []
    with tempfile.TemporaryDirectory(prefix="brindel-wine-") as work:
        for program in PROGRAMS:
            start, blocks, law = await played(linux, program, work)
            for run in (1, 2):
                wine_start, wine_blocks, wine_law = await played(windows, program, work, run)
                what = f"{program} under Wine, run {run}"
                failures += compare(what + ", at start", [start], [wine_start])
                failures += compare(what, blocks, wine_blocks)
                failures += compare(what + ", the law window", [law], [wine_law])
            print(f"{program}: a cycle and the law window under Wine, twice, as on Linux",
                  flush=True)

            linux_shots, linux_failures = await teacher(linux, program, work, out)
            wine_shots, wine_failures = await teacher(windows, program, work, out)
            failures += linux_failures + wine_failures
            for zoom in ZOOMS:
                failures += compare_text.differences(linux_shots[zoom], wine_shots[zoom], zoom,
                                                     f"{program} at {int(zoom * 100)} %")
                failures += compare_text.differences(
                    await system_scaled(linux, program, zoom, work, out),
                    await system_scaled(windows, program, zoom, work, out), zoom,
                    f"{program} with the system's scaling at {int(zoom * 100)} %")
            print(f"{program}: zoom, the system's scaling, help and the law's table under Wine",
                  flush=True)
    if failures:
        print("\nFAILED:\n" + "\n\n".join(failures))
        return 1
    print(f"Passed; screenshots in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main(*sys.argv[1:4])))
