// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LawCommand.h"

#include "app/ConsoleOutput.h"
#include "app/StartOptions.h"
#include "app/demo/DemoSteps.h"
#include "app/demo/LawExperiment.h"

#include <QCoreApplication>
#include <QSaveFile>


// Counts one lesson's tournaments against the exact law, saves the table as CSV and prints a
// chi-squared summary. The caller has to have set both lawCycles and lawCsvFile. Where no lesson
// is given a fresh one is drawn, and the summary names it so that the same count can be run again.
int runLawCommand(const ProgramVariant& variant, const StartOptions& options)
{
    const std::uint64_t lesson = options.lesson.value_or(freshLesson());
    LawExperiment experiment(demoTournamentRules(variant), demoSortedFitness(), lesson);
    experiment.run(*options.lawCycles);

    // Written whole or not at all: a file that exists holds a whole table.
    QSaveFile file(*options.lawCsvFile);
    // The tests run from left to right: commit, which puts the file in place, is reached only
    // after the write succeeded. On failure an older file of that name stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(lawCsv(experiment)) < 0 || !file.commit()) {
        printForTheUser(stderr, QStringLiteral("%1: cannot write %2: %3\n")
                                    .arg(QCoreApplication::applicationName(), *options.lawCsvFile,
                                         file.errorString()));
        return 1;
    }
    const ChiSquaredFit fit = experiment.fit();
    printForTheUser(stdout, QString::asprintf("%s: %lld cycles of lesson %llu written to %s; "
                                              "chi-squared %.3f, %d degrees of freedom, p = %.4f\n",
                                              qUtf8Printable(QCoreApplication::applicationName()),
                                              experiment.cycles(),
                                              static_cast<unsigned long long>(lesson),
                                              qUtf8Printable(*options.lawCsvFile), fit.statistic,
                                              fit.degreesOfFreedom, fit.pValue));
    return 0;
}
