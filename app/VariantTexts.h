/*
 * Holds the window's texts in two sets, of which the preprocessor keeps one: with
 * BRINDEL_VARIANT_W defined the set without replacement, otherwise the one with replacement. Both
 * sets use the same names, so code that reads them needs no condition of its own. The constants
 * are inline and shared by the whole program, so every source file of one program must be compiled
 * with the same setting.
 */
#pragma once

#include "Variant.h"

#include <QString>

// The texts in which Brindel_w (without replacement) and Brindel_r (with replacement) differ.
namespace VariantTexts {
#ifdef BRINDEL_VARIANT_W
inline const QString WindowTitle =
    QStringLiteral("Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová selekce");
inline const QString InitialDescription =
    QStringLiteral("Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez substituce "
                   "- stiskni tlačítko přehrát.");
// Stops after "m = ", open for a value to follow.
inline const QString InputDescription = QStringLiteral(
    "Vstupy algoritmu \"TournamentSelect_w\" => Vstupní populace XPop (viz tabulka 1); m = ");
// Says that individuals do not repeat, which the text for selection with replacement leaves out.
inline const QString MatingPoolDescription =
    QStringLiteral("Vítězové zápasů vybraní z počáteční populace do populace k páření - jedinci se "
                   "neopakují;(algoritmus - řádek 10)");
#else
inline const QString WindowTitle =
    QStringLiteral("Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová selekce");
inline const QString InitialDescription =
    QStringLiteral("Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se substitucí "
                   "- stiskni tlačítko přehrát.");
inline const QString InputDescription = QStringLiteral(
    "Vstupy algoritmu \"TournamentSelect_r\" => Vstupní populace XPop (viz tabulka 1); m = ");
inline const QString MatingPoolDescription = QStringLiteral(
    "Vítězové zápasů vybraní z počáteční populace do populace k páření;(algoritmus - řádek 10)");
#endif
} // namespace VariantTexts
