// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel_r: tournament selection with replacement.
#include "demo/ProgramVariant.h"

// Supplies the settings and Czech texts of the variant whose winners stay in the population. A
// single constant object is built on the first call and lasts until the program ends, so DemoSteps
// can hold a reference to it. The texts are only marked for translation here; ProgramVariant
// translates them whenever they are asked for.
const ProgramVariant& TournamentSelect_r()
{
    // The values follow the order of ProgramVariant's members and must change with it.
    static const ProgramVariant variant{
        QStringLiteral("r"),
        QT_TRANSLATE_NOOP("ProgramVariant", "Algoritmus selekce - TournamentSelect_r - se "
                                            "substitucí - Turnajová selekce"),
        QT_TRANSLATE_NOOP("ProgramVariant", "Algoritmus selekce - TournamentSelect_r - Turnajová "
                                            "selekce  - se substitucí - stiskni tlačítko "
                                            "přehrát."),
        QT_TRANSLATE_NOOP("ProgramVariant", "Vstupy algoritmu \"TournamentSelect_r\" => Vstupní "
                                            "populace XPop (viz tabulka 1); m = %1; mMp = %2; "
                                            "k = %3"),
        QT_TRANSLATE_NOOP("ProgramVariant", "Vítězové zápasů vybraní z počáteční populace do "
                                            "populace k páření;(algoritmus - řádek 10)"),
        false,
        nullptr,
        {7, 0},
    };
    return variant;
}
