# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A student with only an iPad: Chromium emulating one upright (its screen, a touch screen, no
# mouse and no keys), a whole cycle played by taps alone, against the desktop's transcript of the
# same actions, so that no tap is lost or doubled; a drag on a chart pans it; the help and the law
# window opened by the page's own buttons and closed by taps; and two fingers enlarge the page.
# Where to tap is found as a screen reader that reads under a finger finds it: the page's mirror
# of the window lies over the canvas where the program draws each thing.
import asyncio
import os

from accessibility_tree import PageReading
from playing import (LESSON, SETTLE, START_TIMEOUT, Hands, compare, play_cycle, sent_now, settle,
                     transcript_only, wait_for_lines, wait_until)
from waiting import CheckFailed

IPAD_UPRIGHT = {"width": 768, "height": 1024, "ratio": 2, "touch": True}

# The middle of a mirrored element, on the page: the last of those `selector` finds whose text
# is `name` (any text when null), or null. A table's place is that of the box it is in.
MIDDLE_OF = """((selector, name) => {
    const found = [...document.querySelectorAll(selector)]
        .filter((element) => name === null || element.textContent.trim() === name);
    if (!found.length)
        return null;
    const last = found[found.length - 1];
    const place = (last.closest("[data-kind]") || last).getBoundingClientRect();
    return [place.x + place.width / 2, place.y + place.height / 2];
})(%s, %s)"""
WINDOW_BUTTON = "#mirror > section button"
BOX_BUTTON = "#mirror [role=alertdialog] button"
DIALOG_BUTTON = "#mirror [role=dialog] button"
CONTROL = "#controls button[data-key='%s']"
# The population's chart, the table of its bars described by its axes.
CHART = "#mirror [role=group][aria-label='Graf 1'] table[aria-description]"
BOX_UP = 'document.querySelector("#mirror [role=alertdialog]") !== null'
DIALOG_UP = 'document.querySelector("#mirror [role=dialog]") !== null'


def middle_of(selector, name=None):
    quoted = "null" if name is None else f'"{name}"'
    return MIDDLE_OF % (f'"{selector}"', quoted)


class TouchHands:
    """Taps where a touch user taps: the window's button, a box's button, the page's buttons
    for the keys a touch screen lacks."""

    def __init__(self, browser):
        self.browser = browser

    async def tap(self, selector, name=None):
        where = await self.browser.evaluate(middle_of(selector, name))
        if where is None:
            raise CheckFailed(f"nothing to tap in the page: {selector} {name or ''}")
        return await sent_now(self.browser.tap(*where))

    async def press(self, key):
        """What a touch user does for a key: the step back and the help have the page's
        buttons; Enter and Escape are the button of the box that is up, or the window's."""
        if key in ("Backspace", "F1", "l"):
            return await self.tap(CONTROL % key)
        if await self.browser.evaluate(BOX_UP):
            return await self.tap(BOX_BUTTON)
        return await self.tap(WINDOW_BUTTON)

    def hands(self):
        return Hands(self.press, lambda: self.tap(WINDOW_BUTTON), lambda: self.tap(BOX_BUTTON))


async def touch_cycle(browser, base, program, reference, out):
    """Failures of `program` played by touch on an iPad upright."""
    where = f"{browser.name} on an iPad by touch, {program}"
    folder = os.path.join(out, f"touch-{program}")
    os.makedirs(folder, exist_ok=True)
    logged = lambda: transcript_only(browser.logged())
    browser.lines.clear()
    await browser.emulate(IPAD_UPRIGHT)
    await browser.open(f"{base}/{program}.html?seed={LESSON}&transcript&lang=cs")
    await wait_for_lines(logged, 0, f"{program} to start", START_TIMEOUT)
    await settle(logged)
    touching = TouchHands(browser)

    async def after(number, block):
        await browser.screenshot(os.path.join(folder, f"{number:02d}.png"))

    blocks, _ = await play_cycle(touching.hands(), logged, after)
    failures = compare(where, reference, blocks)
    failures += await pan_chart(browser, touching, logged, where, folder)
    failures += await help_and_law(browser, touching, logged, where, folder)
    failures += await pinch(browser, logged, where, folder)
    if browser.errors:
        failures.append(f"{where}: the console holds errors: {browser.errors}")
    browser.lines.clear()
    return failures


async def pan_chart(browser, touching, logged, where, folder):
    """On to the next step 2, where the population's chart shows, and a drag across it: the
    chart's axes move as under the mouse, and nothing else happens."""
    while "cycle 2, step 2" not in logged():
        before = len(logged())
        await touching.tap(WINDOW_BUTTON)
        await wait_for_lines(logged, before, "a tap on the window's button")
        await settle(logged)
    await asyncio.sleep(SETTLE)
    chart = await browser.evaluate(middle_of(CHART))
    if chart is None:
        return [f"{where}: no chart to drag at step 2"]
    axes = await chart_axes(browser)
    before = len(logged())
    await browser.screenshot(os.path.join(folder, "chart-before-drag.png"))
    await browser.touch_drag((chart[0] + 60, chart[1] - 20), (chart[0] - 60, chart[1] - 20))
    await asyncio.sleep(SETTLE * 2)
    await browser.screenshot(os.path.join(folder, "chart-after-drag.png"))
    failures = []
    if await chart_axes(browser) == axes:
        failures.append(f"{where}: a drag across chart 1 did not pan it: its axes read {axes}")
    if len(logged()) != before:
        failures.append(f"{where}: a drag across the chart did more than pan it: "
                        f"{logged()[before:]}")
    return failures


async def chart_axes(browser):
    """The ranges of chart 1's axes, as its description in the mirror names them."""
    return await browser.evaluate(f'document.querySelector("{CHART}")?.getAttribute("aria-description")')


async def help_and_law(browser, touching, logged, where, folder):
    """The help box and the law window from the page's own buttons, each closed by a tap on its
    Close button; the law window counts its cycles on a tap on Start."""
    failures = []
    await touching.tap(CONTROL % "F1")
    await wait_until(lambda: browser.evaluate(DIALOG_UP), "the help box", 10, poll=0.1)
    await browser.screenshot(os.path.join(folder, "help.png"))
    await touching.tap(DIALOG_BUTTON, "Zavřít")
    await wait_until(lambda: browser.evaluate(f"!({DIALOG_UP})"), "the help box to close", 10,
                     poll=0.1)

    await touching.tap(CONTROL % "l")
    await wait_until(lambda: browser.evaluate(DIALOG_UP), "the law window", 10, poll=0.1)
    before = len(logged())
    await touching.tap(DIALOG_BUTTON, "Spustit")
    await wait_for_lines(logged, before, "the law window's count", START_TIMEOUT)
    await settle(logged)
    if not any(line.startswith("law: ") for line in logged()[before:]):
        failures.append(f"{where}: a tap on Start did not count the law: {logged()[before:]}")
    await browser.screenshot(os.path.join(folder, "law.png"))
    reading = PageReading(await browser.accessibility_nodes())
    if not reading.tree.find("table", "Počty podle pořadí"):
        failures.append(f"{where}: the law window's counts are not in the mirror")
    await touching.tap(DIALOG_BUTTON, "Zavřít")
    await wait_until(lambda: browser.evaluate(f"!({DIALOG_UP})"), "the law window to close", 10,
                     poll=0.1)
    return failures


async def pinch(browser, logged, where, folder):
    """Two fingers spread on the window enlarge the page, for a student who needs it larger;
    the program does nothing but show larger."""
    before = len(logged())
    await browser.spread(IPAD_UPRIGHT["width"] // 2, 150, 300)
    await asyncio.sleep(SETTLE * 2)
    await browser.screenshot(os.path.join(folder, "enlarged.png"))
    scale = await browser.evaluate("visualViewport.scale")
    failures = []
    if not scale or scale <= 1.0:
        failures.append(f"{where}: two fingers spread on the window did not enlarge the page "
                        f"(its scale is {scale})")
    if len(logged()) != before:
        failures.append(f"{where}: two fingers spread on the window did more than enlarge it: "
                        f"{logged()[before:]}")
    return failures
