#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""make web-test: the page folder served on 127.0.0.1, and a whole cycle of each program played
with keys and clicks in headless Chromium and Firefox. After every action the page's transcript
(the lines the program writes with --transcript) must equal what the desktop program of the
plain build writes for the same actions and lesson, and the console must hold no error. Then a
step back, and the law window run once, its table saved as a download that must hold what it
counted; in Chromium, what the page gives a screen reader is read after every action. Then what
each student gets, through the clients they have: a cycle by touch on an emulated iPad
(touch.py), the page on the screens they have (screens.py), a cycle under Orca reading Firefox
(screen_reader.py), the page without a network (offline.py). Screenshots of every step go to
OUT; the report ends with sizes and times.

    web_test.py SITE-DIR FLOOR-DIR BUILD-DIR OUT-DIR

FLOOR-DIR holds the smallest widget program built for the browser as the programs are
(floor_window), whose first window the programs' first window is measured against.
"""

import asyncio
import re
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "screenreader"))

from browsers import VIEWPORT, Chromium, Firefox, free_port  # noqa: E402
from desktop_session import PrivateDesktop  # noqa: E402
from playing import (LESSON, SETTLE, START_TIMEOUT, Hands, compare, middle,  # noqa: E402
                     no_picture, play_cycle, sent_now, settle, transcript_only, TranscribedProgram,
                     wait_for_lines, wait_until)
from accessibility_tree import (PageReading, compare_with_transcript,  # noqa: E402
                                help_in_page, law_against_transcript)
from offline import offline_start  # noqa: E402
from screen import box_button, law_save_table_button  # noqa: E402
from screen_reader import check_heard  # noqa: E402
from screens import on_every_screen  # noqa: E402
from touch import touch_cycle  # noqa: E402
from waiting import CheckFailed  # noqa: E402

PROGRAMS = ("Brindel_w", "Brindel_r")

# The middle of the window's one button, on the page at the browsers' size.
WINDOW_BUTTON = (499, 880)
# What the button reads at the start of a cycle, in each language.
PLAY = {"cs": "Přehrát", "en": "Play"}


# Enter given to the page's canvas from the page itself, timed with the page's own clock: the
# time the program takes to answer it (a step; with a box, until the box is up), and the time
# until the page's mirror for screen readers shows the answer too.
TIMED_ENTER = """new Promise((done) => {
    const canvas = document.querySelector("#qtcanvas");
    const started = performance.now();
    let answered = null;
    const mirrored = () => done([answered ?? performance.now() - started,
                                 performance.now() - started]);
    document.addEventListener("brindel-mirrored", mirrored, {once: true});
    for (const type of ["keydown", "keyup"])
        canvas.dispatchEvent(new KeyboardEvent(type, {key: "Enter", code: "Enter", bubbles: true,
                                                      cancelable: true}));
    answered = performance.now() - started;
    setTimeout(() => {
        document.removeEventListener("brindel-mirrored", mirrored);
        done([answered, null]);
    }, 5000);
})"""


async def step_times(browser, base, program):
    """The page's own time for each key of a cycle, read with its clock. A page that writes its
    transcript tells how many keys a cycle takes and that each was answered; the keys are then
    timed again in a page without it, as a student has it (the transcript's console output is
    the test's, not the program's), in several loads. Returns for each key the middle of its
    times without the transcript (the key's, and until the mirror shows it), and its time with
    it."""
    logged = browser.logged
    browser.lines.clear()
    await browser.open(f"{base}/{program}.html?seed={LESSON}&transcript")
    await wait_for_lines(logged, 0, f"{program} to start", START_TIMEOUT)
    await settle(logged)
    written = []
    while "cycle 2, step 1" not in logged():
        before = len(logged())
        written.append((await browser.evaluate(TIMED_ENTER))[0])
        await wait_for_lines(logged, before, "an answer to a timed Enter")
        await settle(logged)
        if len(written) > 30:
            raise CheckFailed("30 timed presses of Enter did not reach the second cycle")

    loads = []
    for _ in range(TIMED_LOADS):
        loads.append(await timed_keys(browser, base, program, len(written)))
    keys = [middle([key for key, _ in times]) for times in zip(*loads)]
    mirrored = [middle([shown for _, shown in times]) for times in zip(*loads)]
    return keys, mirrored, written


async def timed_keys(browser, base, program, keys):
    """The page's own time for each of `keys` timed Enters in a page without a transcript; each
    must change what the page shows."""
    await browser.open(f"{base}/{program}.html?seed={LESSON}")
    await wait_until(lambda: browser.evaluate(SHOWN_CANVAS), f"{program} to show its canvas",
                     START_TIMEOUT, poll=0.05)
    await asyncio.sleep(CONTROLS_AHEAD)
    shown = await browser.picture()
    times = []
    for key in range(keys):
        answered, mirrored = await browser.evaluate(TIMED_ENTER)
        if mirrored is None:
            raise CheckFailed(f"{browser.name}, {program}: the mirror did not show timed Enter "
                              f"{key + 1}")
        times.append((answered, mirrored))
        await asyncio.sleep(SETTLE)
        answered = await browser.picture()
        if answered == shown:
            raise CheckFailed(f"{browser.name}, {program}: timed Enter {key + 1} changed nothing "
                              "in the page without a transcript")
        shown = answered
    return times


# Each key is timed in this many loads of the page and the middle time taken, as a first
# window is: single keys here differ by more than their own time from one load to the next.
TIMED_LOADS = 3
# A page without a transcript has started once its canvas shows; the window's tables are made
# shortly after, before a student's first key.
SHOWN_CANVAS = 'document.querySelector("#stage").style.display === "flex"'
CONTROLS_AHEAD = 1.0


async def play_law(press, lines, counted=None):
    """Opens the law window with L, makes its 10 000 cycles 10^6 (End, 0, 0), runs them with
    Enter and closes the window with Escape once the transcript tells the counts (after
    `counted`, when given). Then opens it again and runs it as it stands (its Start button
    keeps the focus) until it has run LAW_RUNS times; every run must tell the same counts.
    Returns those lines and each run's seconds from Enter to them."""
    await press("l")
    await asyncio.sleep(1.0)
    for key in ("End", "0", "0"):
        await press(key)
    await asyncio.sleep(0.3)
    counts, seconds = await run_law_window(press, lines)
    if counted:
        await counted()
    await press("Escape")
    times = [seconds]
    while len(times) < LAW_RUNS:
        # A user's next key: in the page a key within a frame of a window closing can be lost
        # while the window behind becomes active again.
        await asyncio.sleep(SETTLE)
        await press("l")
        await asyncio.sleep(1.0)
        again, seconds = await run_law_window(press, lines)
        await press("Escape")
        if again != counts:
            raise CheckFailed(f"the law window's run {len(times) + 1} told\n  {again}\nwhere "
                              f"the first told\n  {counts}")
        times.append(seconds)
    return counts, times


# The law window runs this many times, and its middle time is taken: single runs here differ
# widely, on the desktop as in the page.
LAW_RUNS = 3


async def run_law_window(press, lines):
    """Enter in the open law window: the lines its count brings, and the seconds to them."""
    before = len(lines())
    started = time.monotonic()
    await press("Enter")
    done = await wait_for_lines(lines, before, "the law window's count", START_TIMEOUT)
    await settle(lines)
    return lines()[before:], done - started


def against(times, reference, what):
    """For the report: the ratio of the middle times, and every time."""
    return (f"{middle(times) / middle(reference):.2f}x; middle of {len(times)} {what}: "
            f"{' '.join(f'{t:.2f}' for t in times)} against "
            f"{' '.join(f'{t:.2f}' for t in reference)}")


async def save_law_table(browser):
    """Clicks the law window's Save table button; returns the CSV file the browser downloads."""
    where = law_save_table_button(await browser.picture())
    if where is None:
        raise CheckFailed(f"{browser.name}: the law window does not show")
    browser.forget_downloads()
    await browser.click(*where)
    with open(await browser.downloaded(".csv"), encoding="utf-8") as file:
        return file.read()


def table_against_law(where, csv, law_lines):
    """The downloaded table must hold, rank by rank, the copies the window's count told. It is
    written for the user's spreadsheet: a byte-order mark, then six columns separated by ";"
    where the browser's language writes decimal commas, else by ","."""
    told = next((line for line in law_lines if "copies by rank" in line), "")
    copies = told.split("copies by rank")[-1].split()
    text = csv.removeprefix("\ufeff")
    separator = ";" if text.split("\n", 1)[0].count(";") == 5 else ","
    rows = [row.split(separator) for row in text.strip().splitlines()]
    if (not csv.startswith("\ufeff") or any(len(row) != 6 for row in rows)
            or [row[2] for row in rows[1:]] != copies):
        return [f"{where}: the downloaded table\n{csv}\ndoes not hold the counted copies "
                f"{' '.join(copies)}"]
    return []


class DesktopProgram(TranscribedProgram):
    """The desktop program of the plain build on a private desktop, keys given with xdotool."""

    def __init__(self, desktop, program):
        super().__init__(desktop, [program, "--seed", str(LESSON), "--transcript",
                                   "--language", "cs"])

    async def press(self, key):
        self.desktop.run("xdotool", "key", {"Enter": "Return", "Backspace": "BackSpace"}.get(key, key))


async def desktop_reference(build, program, work):
    with PrivateDesktop(os.path.join(work, "desktop-" + program)) as desktop:
        desktop.env["PATH"] = os.path.join(os.path.abspath(build), "app") + ":" + desktop.env["PATH"]
        running = DesktopProgram(desktop, program)
        await wait_for_lines(running.lines, 0, f"{program} to start")
        await settle(running.lines)
        start = running.lines()
        blocks, _ = await play_cycle(Hands(running.press), running.lines, no_picture)
        law = await play_law(running.press, running.lines)
        return start, blocks, law


async def touch_in_own_browser(work, base, program, reference, out):
    """The touch cycle of `program` in a Chromium of its own, as a student starts it on an
    iPad: the emulated touch screen of one run takes no taps in the next in the same browser."""
    browser = Chromium(os.path.join(work, f"chromium-touch-{program}"))
    await browser.start()
    try:
        return await touch_cycle(browser, base, program, reference, out)
    finally:
        await browser.close()


async def page_cycle(browser, base, program, out):
    """A whole cycle, the law window and the help box in the page; in Chromium, what its
    accessibility tree gives a screen reader is compared with the window after every action."""
    url = f"{base}/{program}.html?seed={LESSON}&transcript"
    logged = lambda: transcript_only(browser.logged())
    opened = time.monotonic()
    await browser.open(url)
    shown = await wait_for_lines(logged, 0, f"{program} to start in {browser.name}",
                                 START_TIMEOUT)
    await settle(logged)
    start = logged()
    folder = os.path.join(out, f"{browser.name.lower()}-{program}")
    os.makedirs(folder, exist_ok=True)
    await browser.screenshot(os.path.join(folder, "00-start.png"))
    heard = []

    async def look(what, block):
        if isinstance(browser, Chromium):
            reading = PageReading(await browser.accessibility_nodes())
            heard.extend(compare_with_transcript(reading, block, f"{browser.name}, {program}, "
                                                 f"{what}"))

    await look("at the start", start)

    async def after(number, block):
        await browser.screenshot(os.path.join(folder, f"{number:02d}.png"))
        await look(f"action {number}", block)

    async def click_box():
        where = box_button(await browser.picture())
        if where is None:
            raise CheckFailed(f"{browser.name}: no box shows where one should")
        return await sent_now(browser.click(*where))

    hands = Hands(browser.press, lambda: sent_now(browser.click(*WINDOW_BUTTON)), click_box)
    blocks, delays = await play_cycle(hands, logged, after)
    saved = {"drawn": await drawn_as_anew(browser, folder, "cycle-end")}

    async def counted():
        await browser.screenshot(os.path.join(folder, "law.png"))
        saved["drawn"] += await drawn_as_anew(browser, folder, "law")
        saved["table"] = await save_law_table(browser)
        if isinstance(browser, Chromium):
            reading = PageReading(await browser.accessibility_nodes())
            heard.extend(law_against_transcript(reading, logged(), f"{browser.name}, {program}"))

    law = await play_law(browser.press, logged, counted)
    await asyncio.sleep(0.5)
    await browser.screenshot(os.path.join(folder, "after-law.png"))
    # The help box, F1, closed with Escape.
    await browser.press("F1")
    await asyncio.sleep(1.0)
    await browser.screenshot(os.path.join(folder, "help.png"))
    if isinstance(browser, Chromium):
        reading = PageReading(await browser.accessibility_nodes())
        heard.extend(help_in_page(reading, f"{browser.name}, {program}"))
    await browser.press("Escape")
    await asyncio.sleep(0.5)
    return (start, blocks, shown - opened, delays, law, saved["table"], saved["drawn"] + heard)


# Long enough for the page to draw itself anew after its size changed.
REDRAWN = 1.0


async def drawn_as_anew(browser, folder, name):
    """The page as it stands against the page drawn anew whole, once the browser's window was a
    pixel shorter for a moment. The toolkit redraws only what changed since its last frame; a
    change it missed would stay on the screen. Returns the failures."""
    before = await browser.picture()
    await browser.set_viewport({**VIEWPORT, "height": VIEWPORT["height"] - 1})
    await asyncio.sleep(REDRAWN)
    await browser.set_viewport(VIEWPORT)
    await asyncio.sleep(REDRAWN)
    after = await browser.picture()
    if after == before:
        return []
    for when, picture in (("before", before), ("anew", after)):
        with open(os.path.join(folder, f"{name}-{when}.png"), "wb") as file:
            file.write(picture)
    return [f"{browser.name}: the page at {name} is not what it shows drawn anew: see "
            f"{name}-before.png and {name}-anew.png in {folder}"]


LAW_CYCLES = 1000000


def desktop_law(build, program, work):
    """The desktop program's count of the law, and its seconds."""
    started = time.monotonic()
    done = subprocess.run([os.path.join(build, "app", program), "--law", str(LAW_CYCLES),
                           "--seed", str(LESSON), "--csv", os.path.join(work, program + ".csv")],
                          capture_output=True, text=True, check=True)
    return done.stdout.strip(), time.monotonic() - started


async def page_law(browser, base, program):
    """The page's count of the law, and the seconds from opening the page to its line."""
    logged = browser.logged
    before = len(logged())
    opened = time.monotonic()
    await browser.open(f"{base}/{program}.html?law={LAW_CYCLES}&seed={LESSON}&csv=law.csv")
    done = await wait_for_lines(logged, before, f"the law counted in {browser.name}",
                                START_TIMEOUT)
    return logged()[before], done - opened


async def page_variants(browser, base, out):
    """The page's address in English at the program's own zoom, and a high-density screen:
    each must start, in its language, with no error. Screenshots to look at."""
    failures = []
    logged = browser.logged
    for name, query, ratio, button in (("english-scale2", "seed=7&lang=en&scale=2", 1, PLAY["en"]),
                                       ("high-density", "seed=7&lang=cs", 2, PLAY["cs"])):
        browser.lines.clear()
        await browser.set_pixel_ratio(ratio)
        await browser.open(f"{base}/Brindel_w.html?{query}&transcript")
        await wait_for_lines(logged, 0, f"Brindel_w?{query} to start", START_TIMEOUT)
        await settle(logged)
        await browser.screenshot(os.path.join(out, f"{browser.name.lower()}-{name}.png"))
        if f"button: {button}" not in logged():
            failures.append(f"{browser.name}, ?{query}: the button does not read {button}: "
                            f"{logged()}")
        if browser.errors:
            failures.append(f"{browser.name}, ?{query}: the console holds errors: "
                            f"{browser.errors}")
    await browser.set_pixel_ratio(1)
    browser.lines.clear()
    return failures


async def index_language(browser, base):
    """A program remembers the language it last spoke; the index's link must carry the language
    the index is read in, so that a student who chose Czech there gets Czech."""
    logged = browser.logged

    async def started(url):
        browser.lines.clear()
        await browser.open(url)
        await wait_for_lines(logged, 0, f"{url} to start", START_TIMEOUT)
        await settle(logged)
        return logged()

    await started(f"{base}/Brindel_w.html?seed={LESSON}&lang=en&transcript")
    await browser.open(f"{base}/index.html")
    link = 'document.getElementById("Brindel_w")?.href'
    await wait_until(lambda: browser.evaluate(f"({link} || '').includes('lang=')"),
                     "the index's links", START_TIMEOUT, poll=0.1)
    address = await browser.evaluate(link)
    shown = await started(address + "&transcript")
    browser.lines.clear()
    if f"button: {PLAY['cs']}" not in shown:
        return [f"{browser.name}: the index's link {address} opened Brindel_w in the language "
                f"it remembered, not in the index's Czech: {shown[:3]}"]
    return []


def _without_file(law_line):
    return re.sub(r"written to [^;]*;", "written;", law_line)


async def first_window(browser, base, page, first_line):
    """Seconds from opening `page` to the line the program writes once its window shows."""
    logged = browser.logged
    browser.lines.clear()
    opened = time.monotonic()
    await browser.open(f"{base}/{page}")
    shown = await wait_until(lambda: first_line in logged(), f"{page} to show its window",
                             START_TIMEOUT)
    return shown - opened


# A first window is timed this many times, alternating between the pages, and the middle time
# taken: single loads here differ widely from one to the next.
FIRST_WINDOW_LOADS = 3


async def compare_first_windows(outcome, browser, base, floor_base):
    """Each page again, now that the browser has compiled it before, as a student's second
    visit: the smallest widget program and the programs in turn, each several times."""
    pages = {"floor": (floor_base, "floor_window.html", "shown")}
    for program in PROGRAMS:
        pages[program] = (base, f"{program}.html?seed=7&transcript", "cycle 1, step 0")
    times = {name: [] for name in pages}
    for _ in range(FIRST_WINDOW_LOADS):
        for name, (where, page, first_line) in pages.items():
            times[name].append(await first_window(browser, where, page, first_line))
    for program in PROGRAMS:
        outcome.tell(f"{browser.name}, {program}: first window {middle(times[program]):.2f} s, "
                     f"the smallest widget program's {middle(times['floor']):.2f} s "
                     f"({against(times[program], times['floor'], 'loads')})")


def write_transcript(path, start, blocks):
    with open(path, "w") as file:
        for block in [start] + blocks:
            file.write("\n".join(block) + "\n\n")


def download_size(site, program, packing):
    return sum(os.path.getsize(os.path.join(site, f"{program}.{kind}.{packing}"))
               for kind in ("js", "wasm"))


def serve(folder):
    port = free_port()
    serve_folder = os.path.join(HERE, "..", "tools", "serve.py")
    server = subprocess.Popen(["/usr/bin/python3", serve_folder, folder, str(port)],
                              stdout=subprocess.DEVNULL)
    return server, f"http://127.0.0.1:{port}"


class Outcome:
    """What the run found wrong, and the report of sizes and times, told as it goes."""

    def __init__(self):
        self.failures, self.report = [], []

    def tell(self, line):
        self.report.append(line)
        print(line, flush=True)

    def check_console(self, browser, where):
        """No error in the page's console since the last check."""
        if browser.errors:
            self.failures.append(f"{where}: the console holds errors: {browser.errors}")
        browser.lines.clear()


async def try_program(outcome, browser, base, program, reference, law, out):
    """A whole cycle and the law window against the desktop, each key timed in the page, and
    the law counted by the page's command line."""
    where = f"{browser.name}, {program}"
    start, blocks, first_frame, delays, law_run, table, drawn = await page_cycle(browser, base,
                                                                                 program, out)
    expected_start, expected_blocks, expected_law = reference
    write_transcript(os.path.join(out, f"{browser.name.lower()}-{program}.txt"), start, blocks)
    outcome.failures += compare(where, [expected_start] + expected_blocks, [start] + blocks)
    outcome.failures += compare(where + ", the law window", [expected_law[0]], [law_run[0]])
    outcome.failures += table_against_law(where + ", the law window", table, law_run[0])
    outcome.failures += drawn
    outcome.check_console(browser, where)
    outcome.tell(f"{where}: {len(blocks)} actions as on the desktop; first window "
                 f"{first_frame:.2f} s; action to answer at most {max(delays) * 1000:.0f} ms, half "
                 f"of them within {middle(delays) * 1000:.0f} ms")
    outcome.tell(f"{where}: the law window's 10^6 cycles in {middle(law_run[1]):.2f} s, on the "
                 f"desktop {middle(expected_law[1]):.2f} s "
                 f"({against(law_run[1], expected_law[1], 'runs')})")

    times, mirrored, written = await step_times(browser, base, program)
    outcome.check_console(browser, where + ", timed keys")
    outcome.tell(f"{where}: each key in the page's own time at most {max(times):.1f} ms (the "
                 f"middle of {TIMED_LOADS} loads; the {len(times)} keys of a cycle: "
                 f"{' '.join(f'{t:.1f}' for t in times)}); until the mirror for screen readers "
                 f"shows it at most {max(mirrored):.1f} ms ({' '.join(f'{t:.1f}' for t in mirrored)}); "
                 f"with the transcript written at most {max(written):.1f} ms")

    line, seconds = await page_law(browser, base, program)
    expected, desktop_seconds = law
    if _without_file(line) != _without_file(expected):
        outcome.failures.append(f"{where}: the law counted in the page reads\n  {line}\nand on "
                                f"the desktop\n  {expected}")
    outcome.check_console(browser, where + ", the law's command line")
    outcome.tell(f"{where}: {LAW_CYCLES} cycles of the law in {seconds:.2f} s from opening the "
                 f"page, the desktop {desktop_seconds:.2f} s from starting the program")


async def hear_in_page(outcome, base, program, work, out):
    """Orca over Firefox, a cycle by keys: what it said goes to OUT and to the report."""
    said, failures = check_heard(f"{base}/{program}.html?seed={LESSON}&lang=cs", program,
                                 os.path.join(work, f"orca-{program}"))
    outcome.failures += failures
    with open(os.path.join(out, f"orca-{program}.txt"), "w") as file:
        file.write("\n".join(said) + "\n")
    outcome.tell(f"Orca over Firefox, {program}: {len(said)} utterances for a cycle by keys, "
                 f"every step's description and every box heard"
                 if not failures else f"Orca over Firefox, {program}: failed")
    if program == PROGRAMS[0]:
        outcome.report += [f"  {utterance!r}" for utterance in said]


async def start_offline(outcome, site, work):
    """A fresh Chromium visits the page once, then opens a program with the network gone."""
    server, base = serve(site)
    browser = Chromium(os.path.join(work, "chromium-offline"))
    await browser.start()
    try:
        failures, seconds = await offline_start(browser, base, server, project_version())
    finally:
        await browser.close()
        server.terminate()
    outcome.failures += failures
    outcome.tell(f"Chromium without a network: Brindel_w's first window {seconds:.2f} s from "
                 "opening its page, from the service worker's cache")


def project_version():
    with open(os.path.join(HERE, "..", "..", "CMakeLists.txt")) as cmake:
        return re.search(r"project\(Brindel VERSION ([0-9.]+)", cmake.read()).group(1)


async def main(site, floor, build, out):
    os.makedirs(out, exist_ok=True)
    outcome = Outcome()
    with tempfile.TemporaryDirectory(prefix="brindel-web-") as work:
        # First the desktop programs, whose transcripts the pages must match.
        references = {}
        for program in PROGRAMS:
            references[program] = await desktop_reference(build, program, work)
            write_transcript(os.path.join(out, f"desktop-{program}.txt"),
                             *references[program][:2])
            print(f"desktop {program}: {len(references[program][1])} actions played", flush=True)
        laws = {program: desktop_law(build, program, work) for program in PROGRAMS}
        server, base = serve(site)
        floor_server, floor_base = serve(floor)
        try:
            for kind in (Chromium, Firefox):
                browser = kind(os.path.join(work, kind.name.lower()))
                await browser.start()
                try:
                    for program in PROGRAMS:
                        await try_program(outcome, browser, base, program, references[program],
                                          laws[program], out)
                    if isinstance(browser, Chromium):
                        outcome.failures += await page_variants(browser, base, out)
                        outcome.failures += await index_language(browser, base)
                        for program in PROGRAMS:
                            outcome.failures += await touch_in_own_browser(
                                work, base, program, references[program][1], out)
                        outcome.failures += await on_every_screen(browser, base, out)
                    await compare_first_windows(outcome, browser, base, floor_base)
                finally:
                    await browser.close()
            for program in PROGRAMS:
                await hear_in_page(outcome, base, program, work, out)
        finally:
            server.terminate()
            floor_server.terminate()
        await start_offline(outcome, site, work)
    for program in PROGRAMS:
        outcome.report.append(
            f"{program}: {download_size(site, program, 'br') / 1e6:.2f} MB to download with "
            f"Brotli, {download_size(site, program, 'gz') / 1e6:.2f} MB with gzip, "
            f"{os.path.getsize(os.path.join(site, program + '.wasm')) / 1e6:.1f} MB of WebAssembly")
    print("\n".join(["", "Report:"] + outcome.report))
    if outcome.failures:
        print("\nFAILED:\n" + "\n\n".join(outcome.failures))
        return 1
    print(f"\nPassed; screenshots in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main(*sys.argv[1:5])))
