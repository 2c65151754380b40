# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One whole cycle of a program played from the keyboard under Orca: after each key, what Orca
# says is checked against the program's texts, and the tables a caching client reads against
# those a new client reads.
from expected_speech import (ALERT, ANNOUNCEMENT, BUTTON, CHART_CAPTIONS, CHART_TABLE, CHARTS,
                             ENTER_KEY, FIRST_CONTESTANT, FRAME, NEXT_STEP, OK, PANEL, PLAY,
                             REPEATED_INDEXES, RESET_DESCRIPTION, SHIFT_KEY, TAB_KEY, TABLE,
                             TABLES, said, said_table_size, said_with_numbers)
from waiting import CheckFailed

TOURNAMENT_STEP = 4
STEPS = 6
# A chart caption's mean, with a decimal comma, and how closely it gives the mean of its table.
MEAN = r"(\d+(?:,\d+)?)"
MEAN_PRECISION = 0.01
# The rows each "{}" of a box may name: the population's rows, then those left after the first
# winner left the population.
ROWS_LEFT = {FIRST_CONTESTANT: (0,), REPEATED_INDEXES: (0, 1)}


def expect_start(speech, texts):
    """The window as Orca reads it when it first shows, the focus on its button."""
    speech.expect([said(FRAME.format(texts.title)), said(BUTTON.format(PLAY)),
                   said(texts.start_description)], "the program's start")


class Cycle:
    """The keys of one cycle of the program named `program`, once it has started."""

    def __init__(self, desktop, speech, readers, program, texts):
        self.desktop = desktop
        self.speech = speech
        self.readers = readers
        self.program = program
        self.texts = texts

    def play_steps(self):
        """Steps 1 to 6, the tables compared after each."""
        for step in range(1, STEPS + 1):
            if step == TOURNAMENT_STEP:
                self._play_tournaments()
            else:
                self._press("Return")
                self.speech.expect([said(ENTER_KEY), self._announced(self._description(step))],
                                   f"the press of step {step}")
            self.readers.expect_same(f"step {step}")

    def walk_focus(self):
        """Tab through the tables to the button and back, Shift+Tab the same way back."""
        shown = self.readers.fresh()["tables"]
        stops = [[said(TABLE.format(table)), self._table_size(shown[table])] for table in TABLES]
        chart_tables = {}
        for chart, caption in zip(CHARTS, CHART_CAPTIONS):
            table = shown[f"{chart} / {CHART_TABLE}"]
            chart_tables[PANEL.format(chart)] = table
            stops.append([said(PANEL.format(chart)), said_with_numbers(caption, MEAN),
                          said(TABLE.format(CHART_TABLE)), self._table_size(table)])
        button = [said(BUTTON.format(NEXT_STEP)), said(self._description(STEPS))]
        for key, spoken, order in (("Tab", TAB_KEY, stops), ("shift+Tab", SHIFT_KEY, stops[::-1])):
            for stop in order + [button]:
                self._press(key)
                heard = self.speech.expect([said(spoken)] + stop, f"{key} to {stop[0]}")
                if stop[0].shown in chart_tables:
                    _check_mean(heard[2], chart_tables[stop[0].shown])

    def reset(self):
        self._press("Return")
        self.speech.expect([said(ENTER_KEY), self._announced(RESET_DESCRIPTION)],
                           "the seventh press, which starts anew")
        self.readers.expect_same("the seventh press")

    def _play_tournaments(self):
        """Step 4: each box read as it opens, Enter to close it, and the window read again once
        the last one closes."""
        self._press("Return")
        expected = [said(ENTER_KEY)]
        for number, box in enumerate(self.texts.tournament_boxes, 1):
            if box.announcement:
                expected.append(self._announced(box.announcement))
            expected += [said(ALERT.format(self.program)), said_with_numbers(box.text),
                         said(BUTTON.format(OK))]
            heard = self.speech.expect(expected, f"the key that opens box {number} of step 4")
            self._check_box(box, heard[-2])
            self._press("Return")
            expected = [said(ENTER_KEY)]
        expected += [said(FRAME.format(self.texts.title)), said(BUTTON.format(NEXT_STEP)),
                     said(self._description(TOURNAMENT_STEP))]
        self.speech.expect(expected, "Enter on the last box of step 4")

    def _check_box(self, box, heard):
        """The box Orca read is the one the program shows, and its row numbers are rows of the
        population; the winners it names are those table 2 shows."""
        window = self.readers.fresh()
        spoken = heard.string.replace("\r\n", "\n")
        shown = [[text.replace("\r\n", "\n") for text in texts] for texts in window["boxes"]]
        if len(shown) != 1 or spoken not in shown[0]:
            raise CheckFailed(f"Orca read the box\n  {spoken!r}\nbut the program shows {shown}")
        population = window["tables"][TABLES[0]]["rows"]
        rows = [int(number) for number in heard.groups()]
        for row, left_out in zip(rows, ROWS_LEFT.get(box, ())):
            if not 1 <= row <= population - left_out:
                raise CheckFailed(f"the box names row {row}, not a row of the "
                                  f"{population - left_out} the population has then: {spoken!r}")
        if box is REPEATED_INDEXES:
            winners = [_number(cell) for cell in window["tables"][TABLES[1]]["cells"][0]]
            if rows != winners[:len(rows)]:
                raise CheckFailed(f"the box names the winners {rows}, table 2 shows {winners}")

    def _press(self, key):
        self.desktop.run("xdotool", "key", key)

    def _description(self, step):
        return self.texts.step_descriptions[step - 1]

    @staticmethod
    def _announced(description):
        return said(ANNOUNCEMENT.format(description))

    @staticmethod
    def _table_size(table):
        return said_table_size(table["rows"], table["columns"])


def _check_mean(caption, table):
    """A chart's caption ends in the mean of the values its bars, and its table, show."""
    values = [_number(cell) for row in table["cells"] for cell in row]
    mean = sum(values) / len(values)
    if abs(_number(caption[1]) - mean) > MEAN_PRECISION:
        raise CheckFailed(f"the caption {caption.string!r} gives a mean other than that of its "
                          f"table, {mean}: {values}")


def _number(text):
    """A number as a table cell or a caption shows it, with a decimal point or comma."""
    return float(text.replace(",", "."))
