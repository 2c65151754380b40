// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/law/SelectionPressure.h"

#include "components/text/CsvFormat.h"

#include <QStringList>

#include <cmath>
#include <numeric>

namespace {
// Derives figures that compare tournament sizes and replacement rules from the exact law of one
// mating-pool cycle, and writes them as CSV. selectionPressures builds one entry per pair of rule
// and size through selectionPressure, which gets its probabilities from exactPoolLaw and
// poolFigures and adds the fitness spread computed here. Nothing is drawn at random, so the same
// input gives the same rows. The fitness must arrive in rising order, because the law knows
// individuals only by rank.
double standardDeviation(const std::vector<double>& values, double mean)
{
    const double squares = std::accumulate(values.begin(), values.end(), 0.0,
                                           [mean](double sum, double value) {
                                               return sum + (value - mean) * (value - mean);
                                           });
    return std::sqrt(squares / double(values.size()));
}
} // namespace

SelectionPressure selectionPressure(const TournamentRules& rules,
                                    const std::vector<double>& sortedFitness)
{
    // exactPoolLaw throws for an empty population or one above largestExactPopulation, so the
    // divisions by the population's size below never see zero.
    const PoolFigures figures =
        poolFigures(exactPoolLaw(int(sortedFitness.size()), rules), sortedFitness);
    const double spread = standardDeviation(sortedFitness, figures.populationMeanFitness);
    SelectionPressure pressure;
    pressure.tournamentSize = rules.contestants;
    pressure.poolSize = rules.tournaments;
    pressure.winnersLeavePopulation = rules.winnersLeavePopulation;
    pressure.bestCopies = figures.bestExpectedCopies;
    pressure.bestNeverChosen = figures.bestNeverChosen;
    pressure.distinct = figures.expectedDistinct;
    pressure.poolMeanFitness = figures.expectedPoolMeanFitness;
    // Low fitness is sought, so the pool's mean is subtracted from the population's. Fitness 1 and
    // 3 with one tournament of two: rank 1 wins with 0.75, the pool mean is 1.5, and (2 − 1.5) / 1
    // gives 0.5.
    pressure.intensity =
        (figures.populationMeanFitness - figures.expectedPoolMeanFitness) / spread;
    // Without replacement the distinct count equals the tournaments held, whatever their size: 4
    // winners out of 8 give 0.5.
    pressure.diversityLoss = 1 - figures.expectedDistinct / double(sortedFitness.size());
    return pressure;
}

std::vector<SelectionPressure> selectionPressures(int poolSize,
                                                  const std::vector<double>& sortedFitness)
{
    std::vector<SelectionPressure> pressures;
    // False comes first, so the entries with replacement precede those without.
    for (const bool winnersLeave : {false, true})
        for (int size = smallestTournament; size <= largestTournament; ++size)
            pressures.push_back(selectionPressure({poolSize, size, winnersLeave}, sortedFitness));
    return pressures;
}

QByteArray pressureCsv(const std::vector<SelectionPressure>& pressures)
{
    const CsvFormat format;
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    QByteArray csv = format.line({QStringLiteral("rule"), QStringLiteral("k"),
                                  QStringLiteral("best_copies"), QStringLiteral("best_never"),
                                  QStringLiteral("distinct"), QStringLiteral("pool_mean"),
                                  QStringLiteral("intensity"), QStringLiteral("diversity_loss")});
    for (const SelectionPressure& pressure : pressures)
        csv += format.line({pressure.winnersLeavePopulation ? QStringLiteral("without")
                                                            : QStringLiteral("with"),
                            QString::number(pressure.tournamentSize), number(pressure.bestCopies),
                            number(pressure.bestNeverChosen), number(pressure.distinct),
                            number(pressure.poolMeanFitness), number(pressure.intensity),
                            number(pressure.diversityLoss)});
    return csv;
}
