# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind student's cycle in the page: Orca reading Firefox ESR on a desktop of its own in Czech
# (Firefox gives Orca the page through AT-SPI, as on any Linux desktop), a whole cycle of a program
# played by keys, and every step's description line and every box's text heard, in order, as the
# desktop's screen reader test hears them in the window; the first line just once.
import os
import re
import sys

from desktop_session import PrivateDesktop
from expected_speech import PROGRAMS, RESET_DESCRIPTION, SCREEN_READER_ON, said
from orca_speech import SpeechLog
from waiting import DEFAULT_TIMEOUT, CheckFailed, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_ORCA = os.path.join(HERE, "..", "..", "tests", "screenreader", "run-orca.py")
TOURNAMENT_STEP = 4
# Firefox starts in a fresh profile, the first time in a while on a loaded machine.
START_TIMEOUT = 90.0
PREFERENCES = {
    # WebGL drawn by Mesa's software renderer on the virtual display.
    "webgl.force-enabled": True,
    "webgl.disable-fail-if-major-performance-caveat": True,
    "intl.accept_languages": "cs-CZ, cs",
    # Nothing in front of the page at a first start.
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.sessionstore.resume_from_crash": False,
}


def spoken(text):
    """`text` as Orca speaks it from the page, anywhere in an utterance: the page folds line
    breaks and runs of blanks into one, and each "{}" is a number the program draws."""
    pieces = []
    for piece in re.split(r"(\{\}|\s+)", text.strip()):
        if piece == "{}":
            pieces.append(r"(\d+)")
        elif piece.isspace():
            pieces.append(r"\s+")
        elif piece:
            pieces.append(re.escape(piece))
    return re.compile("".join(pieces))


class Heard:
    """Orca's utterances, each expected text looked for after those found before, whatever Orca
    says between them (its own words around the page's texts differ from the window's)."""

    def __init__(self, speech):
        self.speech = speech
        self.position = 0

    def expect(self, texts, after, timeout=DEFAULT_TIMEOUT):
        """Waits until each of `texts` has been said since the last texts expected, in any
        order: Orca speaks a box that takes the focus and the status line the same step
        changes in an order of its own."""
        patterns = [spoken(text) for text in texts]
        found = {}

        def all_found():
            self.speech.last(0)
            for index in range(self.position, len(self.speech.utterances)):
                utterance = folded(self.speech.utterances[index])
                for pattern in patterns:
                    if pattern not in found and pattern.search(utterance):
                        found[pattern] = index
            return len(found) == len(patterns)

        wait_for(all_found, lambda: f"Orca to say, after {after}:\n  " +
                 "\n  ".join(repr(text) for text, pattern in zip(texts, patterns)
                             if pattern not in found) +
                 "\nOrca said:\n  " +
                 "\n  ".join(map(repr, self.speech.utterances[self.position:])), timeout)
        self.position = max(found.values()) + 1

    def times_said(self, text):
        """In how many of the utterances up to the last text expected Orca said `text`."""
        pattern = spoken(text)
        return sum(1 for utterance in self.speech.utterances[:self.position]
                   if pattern.search(folded(utterance)))


def folded(utterance):
    """`utterance` with each run of blanks and line breaks made one blank."""
    return " ".join(utterance.split())


def write_profile(directory):
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, "user.js"), "w") as prefs:
        for name, value in PREFERENCES.items():
            shown = str(value).lower() if isinstance(value, bool) else f'"{value}"'
            prefs.write(f'user_pref("{name}", {shown});\n')


def heard_cycle(url, program, directory):
    """Plays a cycle of `program` at `url` under Orca; returns what Orca said."""
    texts = PROGRAMS[program]
    speech = SpeechLog(os.path.join(directory, "orca-debug.log"))
    with PrivateDesktop(directory) as desktop:
        # Firefox gives assistive technology the page when the desktop asks for it.
        desktop.env["GNOME_ACCESSIBILITY"] = "1"
        desktop.start("orca", [sys.executable, RUN_ORCA, "--debug-file", speech.path])
        speech.expect([said(SCREEN_READER_ON)], "Orca's start")
        profile = os.path.join(directory, "firefox")
        write_profile(profile)
        desktop.start("firefox", ["firefox-esr", "--no-remote", "--profile", profile, url])
        heard = Heard(speech)
        heard.expect([texts.start_description], "the page's start", START_TIMEOUT)
        for step, description in enumerate(texts.step_descriptions, 1):
            desktop.run("xdotool", "key", "Return")
            if step != TOURNAMENT_STEP:
                heard.expect([description], f"Enter for step {step}")
                continue
            for number, box in enumerate(texts.tournament_boxes, 1):
                heard.expect([box.text] + ([box.announcement] if box.announcement else []),
                             f"the Enter that opens box {number} of step 4")
                desktop.run("xdotool", "key", "Return")
        desktop.run("xdotool", "key", "Return")
        heard.expect([RESET_DESCRIPTION], "the seventh Enter, which starts anew")
    # The canvas taking the focus and the status line's announcement must not both read it.
    times = heard.times_said(texts.start_description)
    if times != 1:
        raise CheckFailed(f"Orca said the first description line {times} times in a cycle:\n  " +
                          "\n  ".join(map(repr, speech.utterances)))
    return speech.utterances


def check_heard(url, program, directory):
    """(what Orca said, failures)."""
    try:
        return heard_cycle(url, program, directory), []
    except CheckFailed as failure:
        return [], [f"Orca over Firefox, {program}: {failure}"]
