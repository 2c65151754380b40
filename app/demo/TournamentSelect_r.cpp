// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel_r: tournament selection with replacement.
#include "app/demo/ProgramVariant.h"

// Supplies the texts and settings of selection with replacement as one shared constant object,
// built on the first call and kept until the program ends, so callers can hold on to the
// reference.
const ProgramVariant& TournamentSelect_r()
{
    // Values go to the members of ProgramVariant by position, so reordering the members there
    // means reordering them here.
    static const ProgramVariant variant{
        QStringLiteral("r"),
        QStringLiteral("Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová "
                       "selekce"),
        QStringLiteral("Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se "
                       "substitucí - stiskni tlačítko přehrát."),
        QStringLiteral("Vstupy algoritmu \"TournamentSelect_r\" => Vstupní populace XPop (viz "
                       "tabulka 1); m = "),
        QStringLiteral("Vítězové zápasů vybraní z počáteční populace do populace k páření;"
                       "(algoritmus - řádek 10)"),
        false,
        nullptr,
        {7, 0},
    };
    return variant;
}
