#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# screenreader-cycle.py PROGRAM: plays one whole cycle of PROGRAM
# (Brindel_w or Brindel_r) from the keyboard under the Orca screen reader, on a desktop of its
# own in Czech, and checks after every key what Orca says, that a client caching the window's
# tables as Orca does reads what the window shows, the focus walk with Tab and Shift+Tab, and
# that dragging the window's bars leaves its minimum size alone. Prints the timing; on a
# failure, what it waited for and the last lines Orca spoke, and keeps Orca's debug file.
import argparse
import os
import shutil
import signal
import sys
import tempfile
import time
import traceback

from cycle import Cycle, expect_start
from desktop_session import PrivateDesktop
from expected_speech import PROGRAMS, SCREEN_READER_ON, said
from orca_speech import SpeechLog
from size_hints import check_minimum_size_stays
from waiting import CheckFailed
from window_readers import WindowReaders

RUN_ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run-orca.py")
LAST_UTTERANCES = 15


def play(desktop, speech, program):
    name = os.path.basename(program)
    texts = PROGRAMS[name]
    desktop.start("orca", [sys.executable, RUN_ORCA, "--debug-file", speech.path])
    speech.expect([said(SCREEN_READER_ON)], "Orca's start")
    desktop.start("program", [program])
    expect_start(speech, texts)
    window = desktop.run("xdotool", "search", "--sync", "--name", f"^{texts.title}$").split()[0]
    cycle = Cycle(desktop, speech, WindowReaders(desktop, name), name, texts)
    cycle.play_steps()
    cycle.walk_focus()
    print("minimum size:", check_minimum_size_stays(desktop, window, cycle.readers))
    cycle.reset()


def report_failure(name, failure, speech, desktop):
    """What was awaited, what Orca said last, which process had ended (the X server, the
    program); the logs are kept in the current directory."""
    if isinstance(failure, CheckFailed):
        print(f"FAIL: {name}: {failure}")
    else:
        traceback.print_exc(file=sys.stdout)
    for process, status in desktop.ended_early:
        print(f"{process} had ended before the desktop closed, with status {status}")
    print("Orca's last utterances:")
    for utterance in speech.last(LAST_UTTERANCES):
        print(f"  {utterance!r}")
    kept = os.path.abspath(f"{name}-logs")
    shutil.rmtree(kept, ignore_errors=True)
    shutil.copytree(desktop.directory, kept, ignore=lambda _, names: [
        entry for entry in names if not entry.endswith(".log")])
    print(f"Orca's debug file and every process's output are kept in {kept}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the path of Brindel_w or Brindel_r")
    arguments = parser.parse_args()
    # Ended from outside (ctest's timeout, Ctrl+C), the desktop still closes.
    for stop in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(stop, lambda number, _: sys.exit(128 + number))

    started = time.monotonic()
    name = os.path.basename(arguments.program)
    with tempfile.TemporaryDirectory(prefix="brindel-screenreader-") as directory:
        speech = SpeechLog(os.path.join(directory, "orca-debug.log"))
        desktop = PrivateDesktop(directory)
        try:
            with desktop:
                play(desktop, speech, arguments.program)
        except Exception as failure:
            report_failure(name, failure, speech, desktop)
            return 1
    print("Orca said:")
    for utterance in speech.utterances:
        print(f"  {utterance!r}")
    print(f"{name}: one cycle as Orca reads it, in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
