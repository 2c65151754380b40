// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartOptions.h"

#include "app/ConsoleOutput.h"
#include "app/Zoom.h"
#include "demo/ProgramVariant.h"
#include "demo/law/SelectionPressure.h"

#include <QCommandLineParser>
#include <QCoreApplication>


namespace {
// The command line is read before the application takes Qt's own options from it (-platform,
// -style, …), so they are known here too, and passed over.
void acceptQtOptions(QCommandLineParser& parser)
{
    // An empty `valueName` makes the option a plain flag; any other text makes it take a value.
    // Hidden from the help, these options are still accepted by parse() but left out of the text
    // that --help prints.
    const auto hidden = [](const QString& name, const QString& valueName) {
        QCommandLineOption option(name, QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    };
    // These take a value, and the parser has to know it: in "-platform offscreen" the second word
    // would otherwise count as a positional argument and be refused as unexpected.
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"})
        parser.addOption(hidden(QLatin1String(name), QStringLiteral("value")));
    // Flags without a value. Were they declared like the ones above, "-reverse --seed 5" would
    // lose its --seed as the value of -reverse.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb"})
        parser.addOption(hidden(QLatin1String(name), QString()));
}
} // namespace

// Works in stages: the options are declared, the line is parsed, --help and --version are
// answered, and then the values and their combinations are checked. The first fault ends the
// reading, so one message is printed even when several arguments are wrong. Empty options with
// `exitCode` 0 mean that help or version was printed, with 2 that the line was refused.
std::optional<StartOptions> readStartOptions(const QStringList& arguments,
                                             const ProgramVariant& variant, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tournament selection %1, step by step: each press of the button (or "
                       "Enter) runs the next step of the demonstration.")
            .arg(variant.winnersLeavePopulation ? QStringLiteral("without replacement")
                                                : QStringLiteral("with replacement")));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows these options and ends."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    // The value name given last ("N" here) makes an option take a value; --help, --version,
    // --pressure and --transcript have none and are flags.
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Runs lesson N: the same N draws the same tournaments in every cycle, on "
                       "every computer. Without it, a new lesson, whose number the help (F1) "
                       "shows."),
        QStringLiteral("N"));
    // The limits in this text are the constants that the check further down uses, so the help and
    // the refusals stay in step when a limit changes. The same holds for --law, --tournament-size
    // and --pool.
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Shows the window F times its size, F from %1 to %2 (Ctrl+plus, "
                       "Ctrl+minus and Ctrl+0 change it while the program runs).")
            .arg(Zoom::smallestFactor)
            .arg(Zoom::largestFactor),
        QStringLiteral("F"));
    const QCommandLineOption language(QStringList{QStringLiteral("language")},
                                      QStringLiteral("Speaks Czech (cs, the default) or English "
                                                     "(en); the choice is remembered."),
                                      QStringLiteral("cs|en"));
    const QCommandLineOption law(
        QStringLiteral("law"),
        QStringLiteral("Counts N cycles (%1 to %2) of this program's tournaments against the "
                       "exact law of tournament selection, with no window, and writes the table "
                       "to the file that --csv names; --seed repeats a count.")
            .arg(fewestLawCycles)
            .arg(mostLawCycles),
        QStringLiteral("N"));
    const QCommandLineOption tournamentSize(
        QStringLiteral("tournament-size"),
        QStringLiteral("With --law: tournaments of K contestants (%1 to %2; 4 without it).")
            .arg(smallestTournament)
            .arg(largestTournament),
        QStringLiteral("K"));
    const QCommandLineOption pool(
        QStringLiteral("pool"),
        QStringLiteral("With --law or --pressure: M tournaments a cycle, the mating pool's size "
                       "(%1 to %2; 4 without it).")
            .arg(smallestPool)
            .arg(largestPool),
        QStringLiteral("M"));
    const QCommandLineOption pressure(
        QStringLiteral("pressure"),
        QStringLiteral("Writes the exact selection pressure of tournaments of 1 to 8 "
                       "contestants, with and without replacement, to the file that --csv "
                       "names, with no window."));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QStringLiteral("The file --law or --pressure writes, comma-separated with \".\" as the "
                       "decimal point. --law: a header, then per individual its rank, fitness, "
                       "observed and expected count and both as shares. --pressure: a header, "
                       "then per rule and tournament size the best's copies, the chance it is "
                       "never chosen, the different individuals and mean fitness of the pool, "
                       "the selection intensity and the loss of diversity."),
        QStringLiteral("FILE"));
    const QCommandLineOption transcript(
        QStringLiteral("transcript"),
        QStringLiteral("Writes the text of every box, and what the window shows after each key, "
                       "as lines on the standard output."));
    parser.addOptions(
        {help, version, seed, scale, language, law, tournamentSize, pool, pressure, csv, transcript});
    // Qt's options take one dash ("-platform offscreen"); ours read the same with one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Has to come before parse(), which reports an option it does not know as an error. A new
    // option of the program must not take one of Qt's names, as the parser accepts each name once.
    acceptQtOptions(parser);

    // Set before the first return, so that --help and --version leave it at 0; only `refuse`
    // changes it.
    exitCode = 0;
    // Prints the reason, sets the exit code and gives back empty options, so that each check can
    // refuse and leave in a single return statement.
    const auto refuse = [&exitCode](const QString& why) {
        printForTheUser(stderr, why + QStringLiteral("\n"));
        exitCode = 2;
        return std::optional<StartOptions>();
    };
    // Fails on an unknown option or a missing value. As this comes first, "--help --nonsense" is
    // refused rather than answered with the help.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // QCommandLineParser's own --help and --version print and end the process; here they print
    // and hand the ending back to the program, which then ends as any program does.
    if (parser.isSet(help)) {
        // Answered before the values are looked at: "--help --seed x" still prints the help. With
        // both --help and --version given, the help wins.
        printForTheUser(stdout, parser.helpText());
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        printForTheUser(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return std::nullopt;
    }
    // Catches words that belong to no option, such as the 6 in "--seed 5 6". Only the first one is
    // named.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument: %1")
                          .arg(parser.positionalArguments().constFirst()));

    StartOptions options;
    if (parser.isSet(seed)) {
        bool ok = false;
        // Read as 64 bits and then held to 32: 4294967296 converts without error and is turned
        // away by the comparison, not by `ok`. If --seed is given twice, the last value counts.
        const qulonglong lesson = parser.value(seed).toULongLong(&ok);
        if (!ok || lesson > 0xFFFFFFFFull)
            return refuse(QStringLiteral("--seed takes a whole number from 0 to 4294967295, not "
                                         "\"%1\".")
                              .arg(parser.value(seed)));
        options.lesson = lesson;
    }
    if (parser.isSet(scale)) {
        bool ok = false;
        const double factor = parser.value(scale).toDouble(&ok);
        if (!ok || factor < Zoom::smallestFactor || factor > Zoom::largestFactor)
            return refuse(QStringLiteral("--scale takes a number from %1 to %2, not \"%3\".")
                              .arg(Zoom::smallestFactor)
                              .arg(Zoom::largestFactor)
                              .arg(parser.value(scale)));
        options.scale = factor;
    }
    if (parser.isSet(language)) {
        const QString chosen = parser.value(language);
        // The comparison is exact, so "EN" and "en_US" are refused.
        if (chosen != QLatin1String("cs") && chosen != QLatin1String("en"))
            return refuse(QStringLiteral("--language takes cs or en, not \"%1\".").arg(chosen));
        options.language = chosen;
    }
    options.transcript = parser.isSet(transcript);
    if (parser.isSet(law) && parser.isSet(pressure))
        return refuse(QStringLiteral("--law and --pressure each write a file of their own: give "
                                     "one of them."));
    // Works as an exclusive or: "--law 1000" without --csv gives true against false, --csv alone
    // gives false against true, and both are refused. Both sides true, or both false, pass.
    if ((parser.isSet(law) || parser.isSet(pressure)) != parser.isSet(csv))
        return refuse(QStringLiteral("--law N or --pressure, and --csv FILE, go together (the "
                                     "law window opens with the L key)."));
    // Refused rather than ignored, so that nobody takes a table for one of the size they asked
    // for.
    if (parser.isSet(tournamentSize) && !parser.isSet(law))
        return refuse(QStringLiteral("--tournament-size goes with --law (--pressure writes every "
                                     "size)."));
    if (parser.isSet(pool) && !parser.isSet(law) && !parser.isSet(pressure))
        return refuse(QStringLiteral("--pool goes with --law or --pressure."));
    // Gives the option's value if it is a decimal whole number from `least` to `most`, both
    // included. Empty text, "1e3" and a number too large for long long all fail the conversion and
    // give nothing.
    const auto wholeNumber = [&](const QCommandLineOption& option, long long least,
                                 long long most) -> std::optional<long long> {
        bool ok = false;
        const long long value = parser.value(option).toLongLong(&ok);
        if (ok && value >= least && value <= most)
            return value;
        return std::nullopt;
    };
    // The typed text is put in last: arg() fills the lowest marker left, so a "%2" typed by the
    // user and put in earlier would be filled in with a limit.
    const auto refuseNumber = [&](const QCommandLineOption& option, long long least,
                                  long long most) {
        return refuse(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                          .arg(option.names().constFirst())
                          .arg(least)
                          .arg(most)
                          .arg(parser.value(option)));
    };
    if (parser.isSet(law)) {
        // "--law 99" lies below the least count of 100 and gives nothing, so the user reads that
        // --law takes a whole number from 100 to 1000000, not "99".
        const auto cycles = wholeNumber(law, fewestLawCycles, mostLawCycles);
        if (!cycles)
            return refuseNumber(law, fewestLawCycles, mostLawCycles);
        options.lawCycles = *cycles;
    }
    if (parser.isSet(tournamentSize)) {
        const auto size = wholeNumber(tournamentSize, smallestTournament, largestTournament);
        if (!size)
            return refuseNumber(tournamentSize, smallestTournament, largestTournament);
        // Narrowed to int only after the range check; narrowed first, 4294967300 would wrap to 4
        // and pass for a real size.
        options.tournamentSize = int(*size);
    }
    if (parser.isSet(pool)) {
        const auto size = wholeNumber(pool, smallestPool, largestPool);
        if (!size)
            return refuseNumber(pool, smallestPool, largestPool);
        // Without the option the field stays empty, as `tournamentSize` does: the 4 that the help
        // mentions is not filled in here.
        options.poolSize = int(*size);
    }
    options.pressure = parser.isSet(pressure);
    if (parser.isSet(csv)) {
        // `--csv ""` counts as set and so passes the pairing check above; the missing name is
        // caught here. The file itself is not opened, so a path that cannot be written goes
        // unnoticed at this point.
        if (parser.value(csv).isEmpty())
            return refuse(QStringLiteral("--csv takes the name of the file to write."));
        options.csvFile = parser.value(csv);
    }
    return options;
}
