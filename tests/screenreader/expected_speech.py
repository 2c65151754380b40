# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca is to say of each program, in Czech, as it says it: Orca's own words first, then one
# table per program of the texts the program shows. "{}" in a text stands for a number the
# program draws anew each cycle.
import re
from dataclasses import dataclass

# Orca's words.
SCREEN_READER_ON = "Čtečka obrazovky zapnuta."
FRAME = "{} rám."
BUTTON = "{} tlačítko."
ANNOUNCEMENT = "oznámení {}"
ALERT = "upozornění {}."
ENTER_KEY = "enter "
TAB_KEY = "tabulátor "
SHIFT_KEY = "levý Shift "
TABLE = "{}."
PANEL = "{} panel."
# Orca's phrase for a table's size, in the grammatical case the number asks for.
TABLE_SIZE = r"tabulka o {rows} řád\w* {columns} sloup\w*\."

# The program's words shared by both programs.
PLAY = "Přehrát"
NEXT_STEP = "Další krok"
OK = "OK"
TABLES = ("Tabulka 1", "Tabulka 2")
CHART_TABLE = "Tabulka grafu"
CHARTS = ("Graf 1", "Graf 2")
# Each chart's caption ends in the mean of the fitness its table shows.
CHART_CAPTIONS = ("Graf fitness funkce - průměrná hodnota fitness všech jedinců počáteční "
                  "populace={}",
                  "Graf fitness funkce - průměrná hodnota fitness všech jedinců populace k "
                  "páření={}")
RESET_DESCRIPTION = "Stiskni tlačítko přehrát."


@dataclass(frozen=True)
class TournamentBox:
    # The description line announced as the box opens, if it changes.
    announcement: str | None
    # The box's text; each "{}" a row number of the population.
    text: str


FIRST_CONTESTANT = TournamentBox(
    "Indexy soupeřů;(algoritmus - řádek 6 a 7)",
    "Jako první zápasník byl vybrán jedinec s indexem: {}, a indexy jeho soupeřů nyní vidíte "
    "v tabulce 2.")
WINNERS = TournamentBox(
    "Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)",
    "V tabulce 2 jsou zobrazeny vítězové všech turnajů.")
# Brindel_w alone: the first two winners' row numbers, each among the rows left at its
# tournament. The program ends the first three lines with CR LF.
REPEATED_INDEXES = TournamentBox(
    None,
    "Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první iteraci\n"
    "byl odstraněn {}. jedinec z populace XPop o 8 jedincích, v další iteraci \n"
    "byl odstraněn {}. jedinec z populace XPop ze zbývajících \n"
    "7 jedinců populace XPop (jeden jedinec byl odstraněn) atd. ")


@dataclass(frozen=True)
class ProgramTexts:
    title: str
    # The description line before the first step, and after each of the six.
    start_description: str
    step_descriptions: tuple
    # The boxes of step 4, in the order they open.
    tournament_boxes: tuple


_FITNESS = ("Hodnoty fitness funkce u vstupní populace : f(X1,X2)=X1+X2; minimum fitness "
            "funkce=4; maximum fitness funkce=14;")
_SORTED = "Setříděná populace na základě účelové funkce - viz tab. 1;(algoritmus - řádek 3)"
_POOL_FITNESS = "Fitness hodnoty prvku populace k páření"

PROGRAMS = {
    "Brindel_w": ProgramTexts(
        title="Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová selekce",
        start_description="Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez "
                          "substituce - stiskni tlačítko přehrát.",
        step_descriptions=(
            'Vstupy algoritmu "TournamentSelect_w" => Vstupní populace XPop (viz tabulka 1); '
            "m = 8; mMp = 4; k = 4",
            _FITNESS,
            _SORTED,
            WINNERS.announcement,
            "Vítězové zápasů vybraní z počáteční populace do populace k páření - jedinci se "
            "neopakují;(algoritmus - řádek 10)",
            _POOL_FITNESS),
        tournament_boxes=(FIRST_CONTESTANT, WINNERS, REPEATED_INDEXES)),
    "Brindel_r": ProgramTexts(
        title="Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová selekce",
        start_description="Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se "
                          "substitucí - stiskni tlačítko přehrát.",
        step_descriptions=(
            'Vstupy algoritmu "TournamentSelect_r" => Vstupní populace XPop (viz tabulka 1); '
            "m = 8; mMp = 4; k = 4",
            _FITNESS,
            _SORTED,
            WINNERS.announcement,
            "Vítězové zápasů vybraní z počáteční populace do populace k páření;(algoritmus - "
            "řádek 10)",
            _POOL_FITNESS),
        tournament_boxes=(FIRST_CONTESTANT, WINNERS)),
}


class Said:
    """One utterance Orca is to say, matched whole by a regular expression."""

    def __init__(self, regex, shown):
        self.regex = re.compile(regex)
        self.shown = shown

    def matches(self, utterance):
        return self.regex.fullmatch(utterance)

    def __str__(self):
        return repr(self.shown)


def said(text):
    """`text` as Orca says it: Orca ends an utterance with a full stop where it pauses after a
    letter or digit."""
    return Said(re.escape(text) + (r"\.?" if text[-1:].isalnum() else ""), text)


def said_with_numbers(template, number=r"(\d+)"):
    """`template` with each "{}" a number (a group of the match), each line break one the
    program may write as CR LF."""
    parts = [re.escape(part) for part in template.split("{}")]
    regex = number.join(parts).replace(re.escape("\n"), r"\r?\n")
    return Said(regex, template)


def said_table_size(rows, columns):
    return Said(TABLE_SIZE.format(rows=rows, columns=columns),
                f"tabulka o {rows} řádcích {columns} sloupcích.")
