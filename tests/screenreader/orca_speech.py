# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca says, read from its debug file, which holds every utterance as
#   HH:MM:SS.micros - SPEECH OUTPUT: 'text'{voice}
# (key echo: 'text' {voice}; reading a page on from where it was loaded, 'text' alone); a text of
# several lines goes on in lines indented by 18 spaces.
import re

from waiting import CheckFailed, wait_for

_ENTRY_START = re.compile(r"\d\d:\d\d:\d\d\.\d+ - ")
_SPEECH = re.compile(r"\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'"
                     r"(?:(?: voice=\S+)? ?(\{[^{}]*\}))?", re.DOTALL)
_SPEECH_START = " - SPEECH OUTPUT: '"
_CONTINUATION = " " * 18


class SpeechLog:
    """The utterances in Orca's debug file, and those not yet checked."""

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self._checked = 0
        self._read_bytes = 0

    def expect(self, expected, after):
        """Waits until the utterances after the last checked ones start with `expected` (a list
        of Said), in this order and with nothing between; returns their matches. Fails as soon as
        one differs, or when they do not all come in time."""
        def all_heard():
            self._read_new()
            heard = self.utterances[self._checked:]
            for said, utterance in zip(expected, heard):
                if not said.matches(utterance):
                    raise CheckFailed(f"after {after}, Orca was to say\n{_listed(expected)}\n"
                                      f"and said\n{_listed(heard)}")
            return len(heard) >= len(expected)

        wait_for(all_heard, f"Orca to say, after {after}:\n{_listed(expected)}")
        heard = self.utterances[self._checked:self._checked + len(expected)]
        self._checked += len(expected)
        return [said.matches(utterance) for said, utterance in zip(expected, heard)]

    def last(self, count):
        self._read_new()
        return self.utterances[-count:]

    def _read_new(self):
        """Takes in the utterances Orca has finished writing since the last call."""
        try:
            with open(self.path, "rb") as log:
                log.seek(self._read_bytes)
                written = log.read()
        except FileNotFoundError:
            return  # Orca has not yet started
        # Only whole lines: Orca may be in the middle of one.
        text = written[:written.rfind(b"\n") + 1].decode("utf-8")
        consumed = 0
        entries = list(_entries(text))
        for number, (end, entry) in enumerate(entries):
            if _SPEECH_START in entry.split("\n", 1)[0]:
                speech = _SPEECH.fullmatch(entry)
                # An utterance without a voice is whole once the next entry has begun.
                if not speech or (speech.group(2) is None and number == len(entries) - 1):
                    break  # its last lines are still to come
                self.utterances.append(speech.group(1))
            consumed = end
        self._read_bytes += len(text[:consumed].encode("utf-8"))


def _entries(text):
    """(end, entry) of each entry in `text`: where it ends, and its lines, the continuation lines
    without their indentation."""
    # Split at newlines alone: an utterance may hold a carriage return.
    lines = [line + "\n" for line in text.split("\n")[:-1]]
    offset = 0
    entry = []
    for line in lines:
        if entry and line.startswith(_CONTINUATION) and not _ENTRY_START.match(line):
            entry.append(line[len(_CONTINUATION):])
        else:
            if entry:
                yield offset, "".join(entry).rstrip("\n")
            entry = [line]
        offset += len(line)
    if entry:
        yield offset, "".join(entry).rstrip("\n")


def _listed(utterances):
    """Utterances heard (strings) or expected (Said), one a line."""
    return "\n".join(f"  {item!r}" if isinstance(item, str) else f"  {item}"
                     for item in utterances)
