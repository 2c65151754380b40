// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel_w: tournament selection without replacement.
#include "app/demo/NumberText.h"
#include "app/demo/ProgramVariant.h"

namespace {
// Equal numbers in Winners can stand for different individuals: each counts the rows of the
// population as it was at its tournament.
QString winnersExplanation(const TMyRealVect& winners, int populationSize)
{
    // The lines of this text are broken by hand with CR LF.
    const QString crlf = QStringLiteral("\r\n");
    // The text speaks of the first two winners, counted from 1, so it expects at least two
    // tournaments. The population size has to be the one before any winner left, because the
    // second size is derived from it: with 8 individuals and winners 3 and 3, it tells of the 3rd
    // removed from 8 and then the 3rd removed from the remaining 7.
    return QStringLiteral("Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první "
                          "iteraci") +
           crlf + QStringLiteral("byl odstraněn ") + indexText(winners.GetListItem(1)) +
           QStringLiteral(". jedinec z populace XPop o ") + indexText(populationSize) +
           QStringLiteral(" jedincích, v další iteraci ") + crlf +
           QStringLiteral("byl odstraněn ") + indexText(winners.GetListItem(2)) +
           QStringLiteral(". jedinec z populace XPop ze zbývajících ") + crlf +
           indexText(populationSize - 1) +
           QStringLiteral(" jedinců populace XPop (jeden jedinec byl odstraněn) atd. ");
}
} // namespace

const ProgramVariant& TournamentSelect_w()
{
    // Built once, on the first call, and filled by position in the member order of ProgramVariant.
    // The flag and the function belong together: the explanation tells of individuals removed from
    // the population, which happens only while winnersLeavePopulation is true.
    static const ProgramVariant variant{
        QStringLiteral("w"),
        QStringLiteral("Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová "
                       "selekce"),
        QStringLiteral("Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez "
                       "substituce - stiskni tlačítko přehrát."),
        QStringLiteral("Vstupy algoritmu \"TournamentSelect_w\" => Vstupní populace XPop (viz "
                       "tabulka 1); m = "),
        QStringLiteral("Vítězové zápasů vybraní z počáteční populace do populace k páření - "
                       "jedinci se neopakují;(algoritmus - řádek 10)"),
        true,
        winnersExplanation,
        {8, 5},
    };
    return variant;
}
