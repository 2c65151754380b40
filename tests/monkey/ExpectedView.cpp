// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/ExpectedView.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
// Holds the expected texts and area visibility for each step, which Monkey compares with the live
// window and its message boxes. expectedAfterStep builds the view for a finished step, and
// expectedDuringTournaments adapts the view of step 4 while a box is open. Box texts come back as
// regular expressions because the indexes in them vary. Nothing is cached: numbers are formatted
// on each call with the default locale of that moment, which Monkey changes between cycles.
const QString populationCaption = QStringLiteral(
    "Graf fitness funkce - průměrná hodnota fitness všech jedinců počáteční populace=");
const QString poolCaption = QStringLiteral(
    "Graf fitness funkce - průměrná hodnota fitness všech jedinců populace k páření=");

// The texts in which the two programs differ, by program.
struct ProgramTexts
{
    QString initialDescription;
    QString matingPoolDescription;
};

ProgramTexts textsOf(const QString& program)
{
    // Any name other than "w" gets the texts of "r"; tournamentBoxCount and expectedBoxPattern
    // split the programs the same way.
    if (program == QLatin1String("w"))
        return {QStringLiteral("Algoritmus selekce - TournamentSelect_w - Turnajová selekce  - bez "
                               "substituce - stiskni tlačítko přehrát."),
                QStringLiteral("Vítězové zápasů vybraní z počáteční populace do populace k páření "
                               "- jedinci se neopakují;(algoritmus - řádek 10)")};
    return {QStringLiteral("Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se "
                           "substitucí - stiskni tlačítko přehrát."),
            QStringLiteral("Vítězové zápasů vybraní z počáteční populace do populace k "
                           "páření;(algoritmus - řádek 10)")};
}
} // namespace

QString realAsWritten(double value)
{
    // QString::number ignores the locale and writes a point, so only that character needs
    // replacing. With a decimal comma 8.75 becomes "8,75", while 14 stays "14".
    QString text = QString::number(value, 'g', 15);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

ExpectedView expectedAfterStep(int step, const QString& program)
{
    const QString nextStep = QStringLiteral("Další krok");
    // Built on every call so that its separator follows the current locale. Steps 2 to 6 show it
    // above the upper chart.
    const QString mean = populationCaption + realAsWritten(8.75);
    switch (step) {
    case 1:
        return {QStringLiteral("Vstupy algoritmu \"TournamentSelect_%1\" => Vstupní populace XPop "
                               "(viz tabulka 1); m = 8; mMp = 4; k = 4")
                    .arg(program),
                nextStep, true};
    case 2:
        return {QStringLiteral("Hodnoty fitness funkce u vstupní populace : f(X1,X2)=X1+X2; "
                               "minimum fitness funkce=%1; maximum fitness funkce=%2;")
                    .arg(realAsWritten(4), realAsWritten(14)),
                nextStep,
                true,
                false,
                true,
                false,
                mean};
    case 3:
        return {QStringLiteral("Setříděná populace na základě účelové funkce - viz tab. "
                               "1;(algoritmus - řádek 3)"),
                nextStep,
                true,
                false,
                true,
                false,
                mean};
    case 4:
        return {QStringLiteral("Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)"),
                nextStep,
                true,
                true,
                true,
                false,
                mean};
    case 5:
        return {textsOf(program).matingPoolDescription, nextStep, true, true, true, false, mean};
    case 6:
        // The lower caption is only a prefix here: the winners vary, so Monkey appends the mean it
        // works out from the table under that chart.
        return {QStringLiteral("Fitness hodnoty prvku populace k páření"),
                nextStep,
                true,
                true,
                true,
                true,
                mean,
                poolCaption};
    case 7:
        return {QStringLiteral("Stiskni tlačítko přehrát."), QStringLiteral("Přehrát")};
    // Step 0 lands here, as does any number outside 1 to 7; all areas keep their default of
    // hidden.
    default:
        return {textsOf(program).initialDescription, QStringLiteral("Přehrát")};
    }
}

ExpectedView expectedDuringTournaments(int box)
{
    ExpectedView view = expectedAfterStep(4, QString());
    // Only the first box appears while the opponents are still described; from the second on, the
    // description is already that of the finished step 4.
    if (box == 1)
        view.description = QStringLiteral("Indexy soupeřů;(algoritmus - řádek 6 a 7)");
    return view;
}

int tournamentBoxCount(const QString& program)
{
    // Must agree with expectedBoxPattern, where a third box has a text only for "w". Monkey
    // compares this count with the boxes it saw.
    return program == QLatin1String("w") ? 3 : 2;
}

QString expectedBoxPattern(int box, const QString& program)
{
    // Exactly one digit within the population of 8, so 0, 9 or 10 fails the match.
    const QString index = QStringLiteral("[1-8]");
    switch (box) {
    case 1:
        // The fixed text is escaped because its full stops and brackets would otherwise act as
        // pattern syntax; the index stays outside the escaping.
        return QRegularExpression::escape(
                   QStringLiteral("Jako první zápasník byl vybrán jedinec s indexem: ")) +
               index +
               QRegularExpression::escape(
                   QStringLiteral(", a indexy jeho soupeřů nyní vidíte v tabulce 2."));
    case 2:
        return QRegularExpression::escape(
            QStringLiteral("V tabulce 2 jsou zobrazeny vítězové všech turnajů."));
    // For a program other than "w", a third box gets a pattern that can never match, so its
    // appearance is reported.
    default:
        // The message box shows each CR LF as one line break.
        if (program != QLatin1String("w"))
            return QStringLiteral("(?!)");
        // Monkey anchors the pattern at both ends, so the spaces around the line breaks and the
        // one at the end count. The two indexes are matched separately and may be equal.
        return QRegularExpression::escape(QStringLiteral(
                   "Nenechte se mýlit tím, že se indexy jedinců mohou opakovat. Při první "
                   "iteraci\nbyl odstraněn ")) +
               index +
               QRegularExpression::escape(
                   QStringLiteral(". jedinec z populace XPop o 8 jedincích, v další iteraci "
                                  "\nbyl odstraněn ")) +
               index +
               QRegularExpression::escape(
                   QStringLiteral(". jedinec z populace XPop ze zbývajících \n7 jedinců "
                                  "populace XPop (jeden jedinec byl odstraněn) atd. "));
    }
}
