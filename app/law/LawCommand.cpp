// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/LawCommand.h"

#include "app/ConsoleOutput.h"
#include "app/StartOptions.h"
#include "app/law/WholeFile.h"
#include "demo/DemoSteps.h"
#include "demo/law/LawExperiment.h"
#include "demo/law/SelectionPressure.h"

#include <QCoreApplication>

namespace {
// Writes `content` to the file --csv names, then says `done`, or why the file could not be
// written. Gives the exit status.
int writeTable(const StartOptions& options, const QByteArray& content, const QString& done)
{
    // An empty reason means the file was written. The file option is dereferenced unchecked, so it
    // must be set by now.
    if (const QString why = writeWholeFile(*options.csvFile, content); !why.isEmpty()) {
        // One arg() call with all three texts replaces them in a single pass, so a file name
        // containing %3 is left as it is.
        printForTheUser(stderr, QStringLiteral("%1: cannot write %2: %3\n")
                                    .arg(QCoreApplication::applicationName(), *options.csvFile, why));
        return 1;
    }
    printForTheUser(stdout, QCoreApplication::applicationName() + QStringLiteral(": ") + done +
                                QLatin1Char('\n'));
    return 0;
}

// Needs the number of cycles to be set, which the caller has tested.
int runLawCommand(const ProgramVariant& variant, const StartOptions& options)
{
    // Without a lesson on the command line a fresh one is taken; the closing message names
    // whichever was used.
    const std::uint64_t lesson = options.lesson.value_or(freshLesson());
    // Starts from the variant's own rules and lets the options replace only the two sizes.
    TournamentRules rules = demoTournamentRules(variant);
    rules.tournaments = options.poolSize.value_or(rules.tournaments);
    rules.contestants = options.tournamentSize.value_or(rules.contestants);
    LawExperiment experiment(rules, demoSortedFitness(), lesson);
    experiment.run(*options.lawCycles);
    const ChiSquaredFit fit = experiment.fit();
    // The message is composed before the file is written, but writeTable() prints it only on
    // success. The lesson is cast because %llu wants unsigned long long, which std::uint64_t need
    // not be.
    return writeTable(options, lawCsv(experiment),
                      QString::asprintf("%lld cycles of lesson %llu written to %s; chi-squared "
                                        "%.3f, %d degrees of freedom, p = %.4f",
                                        experiment.cycles(),
                                        static_cast<unsigned long long>(lesson),
                                        qUtf8Printable(*options.csvFile), fit.statistic,
                                        fit.degreesOfFreedom, fit.pValue));
}

// Takes no variant, since the table covers both rules, and ignores a tournament size, since it
// covers the whole range of them.
int runPressureCommand(const StartOptions& options)
{
    const int pool = options.poolSize.value_or(4);
    return writeTable(options, pressureCsv(selectionPressures(pool, demoSortedFitness())),
                      QStringLiteral("the selection pressure of tournaments of %1 to %2 for a "
                                     "pool of %3, with and without replacement, written to %4")
                          .arg(smallestTournament)
                          .arg(largestTournament)
                          .arg(pool)
                          .arg(*options.csvFile));
}
} // namespace

std::optional<int> runCommandWithoutWindow(const ProgramVariant& variant,
                                           const StartOptions& options)
{
    // The count goes first: with both options set, the pressure table would not be written.
    if (options.lawCycles)
        return runLawCommand(variant, options);
    if (options.pressure)
        return runPressureCommand(options);
    // Differs from a status of 0, which tells the caller that a command ran and succeeded.
    return std::nullopt;
}
