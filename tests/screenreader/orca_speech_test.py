#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Orca's utterances as the screen reader tests read them from its debug file, while Orca is still
# writing it: each form Orca writes an utterance in, and an utterance whose end is still to come
# taken only once it has come.
import os
import tempfile
import unittest

from orca_speech import SpeechLog

VOICE = "{'established': False}"
MORE = " " * 18


def entry(text):
    return f"12:00:00.000001 - {text}\n"


# (what, the debug file's lines, the utterances read from them)
WHOLE = [
    ("an utterance in the default voice", [entry(f"SPEECH OUTPUT: 'Přehrát tlačítko.'{VOICE}")],
     ["Přehrát tlačítko."]),
    ("an utterance in a voice of its own",
     [entry(f"SPEECH OUTPUT: 'Graf 1' voice=hyperlink{VOICE}")], ["Graf 1"]),
    ("a key's echo", [entry(f"SPEECH OUTPUT: 'enter ' {VOICE}")], ["enter "]),
    ("reading on from where the page was loaded, an entry after it",
     [entry("SPEECH OUTPUT: 'plátno'"), entry("WEB: textLines complete.")], ["plátno"]),
    ("a text of several lines",
     [entry("SPEECH OUTPUT: 'Při první iteraci"), f"{MORE}byl odstraněn 1. jedinec'{VOICE}\n"],
     ["Při první iteraci\nbyl odstraněn 1. jedinec"]),
    ("other entries between utterances",
     [entry(f"SPEECH OUTPUT: 'Dokončeno načítání'{VOICE}"), entry("EVENT MANAGER: focus"),
      f"{MORE}app.name='Firefox'\n", entry(f"SPEECH OUTPUT: 'hlavní obsah'{VOICE}")],
     ["Dokončeno načítání", "hlavní obsah"]),
]

# (what, the lines written first, the utterances read then, the lines that follow, the
# utterances read once they have come)
UNFINISHED = [
    ("reading on, the last entry written",
     [entry(f"SPEECH OUTPUT: 'hlavní obsah'{VOICE}"), entry("SPEECH OUTPUT: 'plátno'")],
     ["hlavní obsah"], [entry("DEFAULT: Not in SayAll")], ["hlavní obsah", "plátno"]),
    ("a text of several lines without its last",
     [entry("SPEECH OUTPUT: 'Při první iteraci")], [],
     [f"{MORE}byl odstraněn 1. jedinec'{VOICE}\n"],
     ["Při první iteraci\nbyl odstraněn 1. jedinec"]),
    ("a line not yet ended", [entry(f"SPEECH OUTPUT: 'Přehrát tlačítko.'{VOICE}").rstrip("\n")],
     [], ["\n"], ["Přehrát tlačítko."]),
]


class SpeechLogTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.files = 0

    def new_log(self):
        """A debug file of its own, and what reads it; and a function that writes to it."""
        self.files += 1
        path = os.path.join(self.folder, f"orca-debug-{self.files}.log")

        def write(lines):
            with open(path, "a", encoding="utf-8") as log:
                log.write("".join(lines))
        return SpeechLog(path), write

    def test_each_form_of_an_utterance(self):
        for what, lines, utterances in WHOLE:
            with self.subTest(what):
                speech, write = self.new_log()
                write(lines)
                self.assertEqual(heard(speech), utterances)

    def test_an_utterance_is_taken_once_it_is_whole(self):
        for what, first, heard_first, rest, heard_then in UNFINISHED:
            with self.subTest(what):
                speech, write = self.new_log()
                write(first)
                self.assertEqual(heard(speech), heard_first)
                write(rest)
                self.assertEqual(heard(speech), heard_then)


def heard(speech):
    speech.last(0)
    return speech.utterances


if __name__ == "__main__":
    unittest.main()
