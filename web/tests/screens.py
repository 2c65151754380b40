# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page on the screens students and teachers have, emulated in Chromium: a phone upright, an
# iPad upright and across, a projector, a desktop browser zoomed. On each the whole window shows, with nothing to scroll
# sideways; below the window's design size it is drawn smaller; where it is too small to read
# the page says so; a touch screen has the page's own buttons for the keys it lacks. A picture of
# each, at step 5 of a cycle, to look at.
import os

from playing import LESSON, START_TIMEOUT, settle, transcript_only, wait_for_lines

SCREENS = {
    "phone-upright": {"width": 390, "height": 844, "ratio": 3, "touch": True},
    "ipad-upright": {"width": 768, "height": 1024, "ratio": 2, "touch": True},
    "ipad-across": {"width": 1024, "height": 768, "ratio": 2, "touch": True},
    "projector": {"width": 1920, "height": 1080, "ratio": 1, "touch": False},
    # A desktop browser's window of 1280 × 900 zoomed to 200 %: a page as small, twice as dense.
    "zoomed-200": {"width": 640, "height": 450, "ratio": 2, "touch": False},
}
# Where the window would be too small to read.
TOO_SMALL = {"phone-upright"}

LAYOUT = """(() => {
    const box = (element) => {
        const place = element.getBoundingClientRect();
        return [place.left, place.top, place.right, place.bottom];
    };
    return {
        page: [innerWidth, innerHeight],
        scrolled: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        canvas: box(document.querySelector("#qtcanvas")),
        window: box(document.querySelector("#mirror > section")),
        button: box(document.querySelector("#mirror > section button")),
        notice: !document.querySelector("#notice").hidden,
        controls: getComputedStyle(document.querySelector("#controls")).display !== "none",
    };
})()"""


def within(inner, outer, slack=1):
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack
            and inner[2] <= outer[2] + slack and inner[3] <= outer[3] + slack)


async def on_every_screen(browser, base, out):
    """Failures on the four screens; the pictures go to OUT/screens."""
    folder = os.path.join(out, "screens")
    os.makedirs(folder, exist_ok=True)
    logged = lambda: transcript_only(browser.logged())
    failures = []
    for name, screen in SCREENS.items():
        where = f"{browser.name}, {name} ({screen['width']} × {screen['height']})"
        browser.lines.clear()
        await browser.emulate(screen)
        await browser.open(f"{base}/Brindel_w.html?seed={LESSON}&transcript&lang=cs")
        await wait_for_lines(logged, 0, f"Brindel_w to start on {name}", START_TIMEOUT)
        await settle(logged)
        while "cycle 1, step 5" not in logged():
            before = len(logged())
            await browser.press("Enter")
            await wait_for_lines(logged, before, f"an answer to Enter on {name}")
            await settle(logged)
        await browser.screenshot(os.path.join(folder, f"{name}.png"))
        layout = await browser.evaluate(LAYOUT)
        page = [0, 0, *layout["page"]]
        if layout["scrolled"][0] > layout["page"][0]:
            failures.append(f"{where}: the page scrolls sideways: {layout}")
        if not within(layout["canvas"], page) or not within(layout["window"], layout["canvas"]):
            failures.append(f"{where}: the window is not whole on the page: {layout}")
        if not within(layout["button"], layout["canvas"]):
            failures.append(f"{where}: the window's button is off the page: {layout}")
        if layout["notice"] != (name in TOO_SMALL):
            failures.append(f"{where}: the notice that the window is too small to read "
                            f"{'is missing' if name in TOO_SMALL else 'shows'}")
        if layout["controls"] != screen["touch"]:
            failures.append(f"{where}: the page's own buttons "
                            f"{'are missing' if screen['touch'] else 'show'}")
        if browser.errors:
            failures.append(f"{where}: the console holds errors: {browser.errors}")
    await browser.emulate({"width": 1280, "height": 900, "ratio": 1})
    browser.lines.clear()
    return failures
