# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Playing the programs as a user does, on the desktop and in the page alike: the actions of a
# whole cycle, waiting for the program to answer each, and comparing answers.
import asyncio
import difflib
import inspect
import os
import threading
import time

from waiting import CheckFailed

LESSON = 7
# After a key, the program is done with it once no new line has come for this long.
SETTLE = 0.4
STEP_TIMEOUT = 20.0
# Downloading and compiling the program takes longest on a first start in a fresh profile.
START_TIMEOUT = 90.0


def transcript_only(lines):
    return [line for line in lines if not line.startswith(("Warning", "QStandardPaths"))]


class TranscribedProgram:
    """A desktop program started on a private desktop (in the folder `cwd`, if given), its
    transcript read as it comes."""

    def __init__(self, desktop, command, cwd=None):
        self.desktop = desktop
        self.output = []
        self.process = desktop.start(os.path.basename(command[0]), command, pipes=True, cwd=cwd)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # A Windows program ends its lines with "\r\n".
        for line in self.process.stdout:
            self.output.append(line.rstrip("\r\n"))

    def lines(self):
        return transcript_only(self.output)


async def sent_now(action):
    """Gives an input at once; returns when it was sent."""
    sent = time.monotonic()
    await action
    return sent


class Hands:
    """How a cycle is played: keys, and where a user would click, the window's button and a
    box's button. The desktop reference presses Enter for both clicks: the answer is the same.
    Each action returns the moment its input was sent (finding where to click comes before)."""

    def __init__(self, press, click_button=None, click_box=None):
        self.press = press
        self.click_button = click_button or (lambda: sent_now(press("Enter")))
        self.click_box = click_box or (lambda: sent_now(press("Enter")))

    def key(self, key):
        return lambda: sent_now(self.press(key))


async def no_picture(number, block):
    """For play_cycle where no picture is taken after an action."""


async def play_cycle(hands, lines, after):
    """Plays until the second cycle's first step shows, then presses Backspace once; from step
    5 of the first cycle it steps back once onto step 4, whose boxes open again. The window's
    button takes Enter and a click in turn; of step 4's boxes the first is closed with Enter, the
    second with Escape, the third with a click on its button, and so on. After each action,
    `after` is given its number and the lines it brought, to look at the page. Returns the
    transcript blocks, one per action, each the lines that action brought, and the seconds from
    each action to its first line."""
    blocks, delays = [], []

    async def give(action, what):
        before = len(lines())
        sent = await action()
        first = await wait_for_lines(lines, before,
                                     f"an answer to {what} (action {len(blocks) + 1})")
        delays.append(first - sent)
        await settle(lines)
        blocks.append(lines()[before:])
        await after(len(blocks), blocks[-1])

    boxes = steps = 0
    went_back = False
    while not blocks or "cycle 2, step 1" not in blocks[-1]:
        if len(blocks) > 30:
            raise CheckFailed("30 actions did not reach the second cycle")
        if blocks and not went_back and "cycle 1, step 5" in blocks[-1]:
            # Back onto step 4, whose boxes open again.
            went_back = True
            await give(hands.key("Backspace"), "Backspace onto step 4")
        elif blocks and blocks[-1][-1].startswith("box: "):
            boxes += 1
            await give(*[(hands.key("Enter"), "Enter in a box"),
                         (hands.key("Escape"), "Escape in a box"),
                         (hands.click_box, "a click on a box's button")][(boxes - 1) % 3])
        else:
            steps += 1
            await give(*[(hands.key("Enter"), "Enter"),
                         (hands.click_button, "a click on the window's button")][(steps - 1) % 2])
    await give(hands.key("Backspace"), "Backspace")
    return blocks, delays


async def wait_until(ready, what, timeout, poll=0.005):
    """Asks `ready` again (awaiting its answer where it must be awaited) until it answers true;
    returns the moment it did."""
    deadline = time.monotonic() + timeout
    while True:
        answer = ready()
        if inspect.isawaitable(answer):
            answer = await answer
        if answer:
            return time.monotonic()
        if time.monotonic() > deadline:
            raise CheckFailed(f"waited {timeout:.0f} s for {what}")
        await asyncio.sleep(poll)


async def wait_for_lines(lines, count, what, timeout=STEP_TIMEOUT):
    return await wait_until(lambda: len(lines()) > count, what, timeout)


async def settle(lines):
    count = len(lines())
    while True:
        await asyncio.sleep(SETTLE)
        if len(lines()) == count:
            return
        count = len(lines())


def middle(values):
    """The middle of several measurements."""
    return sorted(values)[len(values) // 2]


def compare(what, desktop, page):
    """The first key whose answer differs, with both answers, line by line."""
    for number, (expected, got) in enumerate(zip(desktop, page)):
        if expected != got:
            diff = difflib.unified_diff(expected, got, "desktop", "page", lineterm="")
            return [f"{what}, answer {number}:\n  " + "\n  ".join(diff)]
    if len(desktop) != len(page):
        return [f"{what}: the desktop answered {len(desktop)} keys, the page {len(page)}"]
    return []
