// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/law/ChiSquared.h"
#include "demo/RandomSource.h"
#include "demo/law/TournamentLaw.h"
#include "demo/TournamentSelection.h"

#include "components/text/CsvFormat.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// Many cycles of the program's own tournaments (TournamentDraws, as step 4 holds them) on a
// population sorted by rising fitness, counted per rank beside the exact law: how often each
// individual entered the mating pool, and the figures a teacher explains one cycle with.
class LawExperiment
{
public:
    // The tournaments of `rules` over the ranks of `sortedFitness` (rank 1 first, at most
    // largestExactPopulation of them), drawn from the lesson's own draws: the same lesson gives
    // the same counts, however its cycles are split into runs.
    LawExperiment(const TournamentRules& rules, std::vector<double> sortedFitness,
                  std::uint64_t lesson);

    // Runs `cycles` cycles more.
    void run(long long cycles);

    const TournamentRules& rules() const { return tournamentRules; }
    std::uint64_t lesson() const { return lessonNumber; }
    const std::vector<double>& fitness() const { return sortedFitness; }
    long long cycles() const { return cyclesRun; }
    // Individuals in the pool of one cycle.
    int poolSize() const { return int(exactLaw.winProbability.size()); }

    // Per rank, how many times it has entered the pool in the cycles run.
    const std::vector<long long>& observedCopies() const { return copies; }
    // Per rank, the exact expectation of that count after the cycles run.
    std::vector<double> expectedCopies() const;
    const PoolLaw& law() const { return exactLaw; }
    PoolFigures exactFigures() const;
    // The figures as the cycles run show them, each an average over the cycles; NaN before the
    // first cycle.
    PoolFigures observedFigures() const;
    // The counts against the exact law; see chiSquaredFit for what its p-value can say.
    ChiSquaredFit fit() const;

private:
    void runCycle();

    TournamentRules tournamentRules;
    std::vector<double> sortedFitness;
    std::uint64_t lessonNumber;
    PoolLaw exactLaw;
    LessonRandom random;
    // Reused by every cycle: the tournament drawn.
    Tournament tournament;

    long long cyclesRun = 0;
    std::vector<long long> copies;
    long long cyclesWithoutBest = 0;
    long long distinctChosen = 0;
    double poolMeanFitnessSum = 0;
};

// The experiment as CSV, for scripts: a header row, then one row per rank with the columns
// rank, fitness, observed, expected, observed_share and expected_share (each a share of all
// places in the pools), comma-separated, "." the decimal point, whatever the locale.
QByteArray lawCsv(const LawExperiment& experiment);
// The same rows in another form, under the column titles `header`.
QByteArray lawCsv(const LawExperiment& experiment, const CsvFormat& format,
                  const QStringList& header);
