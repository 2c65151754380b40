// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/law/LawExperiment.h"

#include <QList>

#include <bit>
#include <cmath>
#include <limits>

namespace {
// The experiment's draws: a cycle of the lesson that the window never shows, which starts at 1.
constexpr int experimentCycle = 0;

// The rank that row `row` (from 1) holds when the ranks in `gone` have left the population: the
// rows below a leaving row move up, so the rows hold the remaining ranks in their order. A bit
// mask and no shifting of a row list: in the browser a shift is a call to memmove.
int rankOfRow(int row, std::uint32_t gone)
{
    if (gone == 0)
        return row - 1;
    int rank = 0;
    for (;; ++rank)
        if (!(gone >> rank & 1u) && --row == 0)
            return rank;
}
} // namespace

LawExperiment::LawExperiment(const TournamentRules& rules, std::vector<double> fitness,
                             std::uint64_t lesson)
    : tournamentRules(rules)
    , sortedFitness(std::move(fitness))
    , lessonNumber(lesson)
    , exactLaw(exactPoolLaw(int(sortedFitness.size()), rules))
    , copies(sortedFitness.size(), 0)
{
    random.startCycle(lessonNumber, experimentCycle);
}

void LawExperiment::run(long long cycles)
{
    for (long long cycle = 0; cycle < cycles; ++cycle)
        runCycle();
}

// One cycle as step 4 holds it. The rows are numbered as the population stands at each
// tournament; without replacement the winner's row leaves, its rank among those chosen.
void LawExperiment::runCycle()
{
    TournamentDraws draws(int(sortedFitness.size()), tournamentRules, random);
    std::uint32_t chosen = 0;
    double poolFitness = 0;
    int poolPlaces = 0;
    while (draws.next(tournament)) {
        const int rank =
            rankOfRow(tournament.winner, tournamentRules.winnersLeavePopulation ? chosen : 0);
        ++copies[std::size_t(rank)];
        chosen |= std::uint32_t(1) << rank;
        poolFitness += sortedFitness[std::size_t(rank)];
        ++poolPlaces;
    }
    ++cyclesRun;
    if (!(chosen & 1u))
        ++cyclesWithoutBest;
    distinctChosen += std::popcount(chosen);
    poolMeanFitnessSum +=
        poolPlaces > 0 ? poolFitness / poolPlaces : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> LawExperiment::expectedCopies() const
{
    std::vector<double> expected = exactLaw.expectedCopies;
    for (double& count : expected)
        count *= double(cyclesRun);
    return expected;
}

PoolFigures LawExperiment::exactFigures() const
{
    return poolFigures(exactLaw, sortedFitness);
}

PoolFigures LawExperiment::observedFigures() const
{
    PoolFigures figures = exactFigures();
    const double cycles = cyclesRun > 0 ? double(cyclesRun) : std::nan("");
    figures.bestExpectedCopies = copies.empty() ? 0 : double(copies.front()) / cycles;
    figures.bestNeverChosen = double(cyclesWithoutBest) / cycles;
    figures.expectedDistinct = double(distinctChosen) / cycles;
    figures.expectedPoolMeanFitness = poolMeanFitnessSum / cycles;
    return figures;
}

ChiSquaredFit LawExperiment::fit() const
{
    return chiSquaredFit(std::vector<double>(copies.begin(), copies.end()), expectedCopies());
}

QByteArray lawCsv(const LawExperiment& experiment, const CsvFormat& format,
                  const QStringList& header)
{
    const auto number = [&format](double value, char style, int digits) {
        return format.number(QString::number(value, style, digits));
    };
    const std::vector<double> expected = experiment.expectedCopies();
    const double places = double(experiment.cycles()) * experiment.poolSize();
    QByteArray csv = format.start() + format.line(header);
    for (std::size_t rank = 0; rank < expected.size(); ++rank) {
        const double observed = double(experiment.observedCopies()[rank]);
        csv += format.line({QString::number(rank + 1), number(experiment.fitness()[rank], 'g', 15),
                            QString::number(experiment.observedCopies()[rank]),
                            number(expected[rank], 'f', 6),
                            number(places > 0 ? observed / places : 0, 'f', 8),
                            number(places > 0 ? expected[rank] / places : 0, 'f', 8)});
    }
    return csv;
}

QByteArray lawCsv(const LawExperiment& experiment)
{
    return lawCsv(experiment, CsvFormat{},
                  {QStringLiteral("rank"), QStringLiteral("fitness"), QStringLiteral("observed"),
                   QStringLiteral("expected"), QStringLiteral("observed_share"),
                   QStringLiteral("expected_share")});
}
