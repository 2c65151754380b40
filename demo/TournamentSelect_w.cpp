// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brindel_w: tournament selection without replacement.
#include "demo/NumberText.h"
#include "demo/ProgramVariant.h"

namespace {
// Equal numbers in Winners can stand for different individuals: each counts the rows of the
// population as it was at its tournament.
QString winnersExplanation(const TMyRealVect& winners, int populationSize)
{
    // Reads the first two winners, so at least two tournaments must have been held. The population
    // size is the one before any removal: with 8 individuals and winners 3 and 3, the text speaks
    // of row 3 of 8 and then row 3 of the remaining 7, which was row 4 at the start. Passing all
    // four values to one arg call fills the places in a single pass.
    return QCoreApplication::translate(
               "TournamentSelect_w",
               "Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první iteraci\r\n"
               "byl odstraněn %1. jedinec z populace XPop o %2 jedincích, v další iteraci \r\n"
               "byl odstraněn %3. jedinec z populace XPop ze zbývajících \r\n"
               "%4 jedinců populace XPop (jeden jedinec byl odstraněn) atd. ")
        .arg(indexText(winners.GetListItem(1)), indexText(populationSize),
             indexText(winners.GetListItem(2)), indexText(populationSize - 1));
}
} // namespace

// Each call returns the same object, created on the first one, so references to it stay valid
// while the program runs. Its `true` makes the selection delete each winner from the population,
// which is why this variant also carries a function for the closing explanation.
const ProgramVariant& TournamentSelect_w()
{
    static const ProgramVariant variant{
        QStringLiteral("w"),
        QT_TRANSLATE_NOOP("ProgramVariant", "Algoritmus selekce - TournamentSelect_w - bez "
                                            "substituce - Turnajová selekce"),
        QT_TRANSLATE_NOOP("ProgramVariant", "Algoritmus selekce - TournamentSelect_w - Turnajová "
                                            "selekce  - bez substituce - stiskni tlačítko "
                                            "přehrát."),
        QT_TRANSLATE_NOOP("ProgramVariant", "Vstupy algoritmu \"TournamentSelect_w\" => Vstupní "
                                            "populace XPop (viz tabulka 1); m = %1; mMp = %2; "
                                            "k = %3"),
        QT_TRANSLATE_NOOP("ProgramVariant", "Vítězové zápasů vybraní z počáteční populace do "
                                            "populace k páření - jedinci se neopakují;"
                                            "(algoritmus - řádek 10)"),
        true,
        winnersExplanation,
        {8, 5},
    };
    return variant;
}
