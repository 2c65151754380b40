// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LawCommand.h"

#include "app/StartOptions.h"
#include "app/demo/DemoSteps.h"
#include "app/demo/LawExperiment.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int runLawCommand(const ProgramVariant& variant, const StartOptions& options)
{
    const std::uint64_t lesson = options.lesson.value_or(freshLesson());
    LawExperiment experiment(demoTournamentRules(variant), demoSortedFitness(), lesson);
    experiment.run(*options.lawCycles);

    // Written whole or not at all: a file that exists holds a whole table.
    QSaveFile file(*options.lawCsvFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(lawCsv(experiment)) < 0 || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(*options.lawCsvFile), qPrintable(file.errorString()));
        return 1;
    }
    const ChiSquaredFit fit = experiment.fit();
    std::printf("%s: %lld cycles of lesson %llu written to %s; chi-squared %.3f, %d degrees of "
                "freedom, p = %.4f\n",
                qPrintable(QCoreApplication::applicationName()), experiment.cycles(),
                static_cast<unsigned long long>(lesson), qPrintable(*options.lawCsvFile),
                fit.statistic, fit.degreesOfFreedom, fit.pValue);
    return 0;
}
