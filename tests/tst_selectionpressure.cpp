// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The law of a cycle for every tournament size and pool size, and the selection pressure the
// law window and --pressure show from it.
#include "demo/law/SelectionPressure.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {
// The enumeration adds up to 4^8 probabilities for one figure, each rounded: the sums stay this
// close to the law, relative to the figure (or to 1, for a figure below it).
constexpr double exactness = 1e-11;
const std::vector<double> classroomFitness{4, 5, 7, 8, 10, 10, 12, 14};
// A population of four, a tie among them as in the classroom.
const std::vector<double> smallFitness{3, 5, 5, 9};

// For one tournament among `rows` rows that draws `contestants` times: the share of the
// rows^contestants equally likely draws whose smallest row is each row, found by trying them all.
const std::vector<double>& winnerShares(int rows, int contestants)
{
    static std::map<std::pair<int, int>, std::vector<double>> counted;
    std::vector<double>& shares = counted[{rows, contestants}];
    if (!shares.empty())
        return shares;
    shares.assign(std::size_t(rows), 0);
    std::vector<int> draw(std::size_t(contestants), 1);
    double draws = 0;
    for (;;) {
        ++shares[std::size_t(*std::min_element(draw.begin(), draw.end()) - 1)];
        ++draws;
        std::size_t position = 0;
        while (position < draw.size() && draw[position] == rows)
            draw[position++] = 1;
        if (position == draw.size())
            break;
        ++draw[position];
    }
    for (double& share : shares)
        share /= draws;
    return shares;
}

// Every sequence of winners a cycle can have (ranks from 0, in tournament order), with its
// probability: each tournament's winner as its every draw gives it, from the ranks left in row
// order, the winner taken out of a list without replacement.
using PoolVisit = std::function<void(const std::vector<int>& pool, double probability)>;

void everyPool(const std::vector<int>& population, const TournamentRules& rules,
               std::vector<int>& pool, double probability, const PoolVisit& visit)
{
    if (int(pool.size()) == rules.tournaments || population.empty()) {
        visit(pool, probability);
        return;
    }
    const int rows = int(population.size());
    const int contestants =
        rules.winnersLeavePopulation ? std::min(rules.contestants, rows) : rules.contestants;
    const std::vector<double>& shares = winnerShares(rows, contestants);
    for (int row = 1; row <= rows; ++row) {
        if (shares[std::size_t(row - 1)] == 0)
            continue;
        pool.push_back(population[std::size_t(row - 1)]);
        std::vector<int> left = population;
        if (rules.winnersLeavePopulation)
            left.erase(left.begin() + row - 1);
        everyPool(left, rules, pool, probability * shares[std::size_t(row - 1)], visit);
        pool.pop_back();
    }
}

struct Enumerated
{
    PoolLaw law;
    SelectionPressure pressure;
};

Enumerated enumerated(const TournamentRules& rules, const std::vector<double>& fitness)
{
    const std::size_t ranks = fitness.size();
    Enumerated found;
    found.law.expectedCopies.assign(ranks, 0);
    found.law.chosenAtLeastOnce.assign(ranks, 0);
    double poolMean = 0;
    std::vector<int> population(ranks);
    std::iota(population.begin(), population.end(), 0);
    std::vector<int> pool;
    everyPool(population, rules, pool, 1, [&](const std::vector<int>& filled, double p) {
        found.law.winProbability.resize(filled.size(), std::vector<double>(ranks, 0));
        double fitnessTotal = 0;
        for (std::size_t t = 0; t < filled.size(); ++t) {
            found.law.winProbability[t][std::size_t(filled[t])] += p;
            found.law.expectedCopies[std::size_t(filled[t])] += p;
            fitnessTotal += fitness[std::size_t(filled[t])];
        }
        const std::set<int> distinct(filled.begin(), filled.end());
        for (const int rank : distinct)
            found.law.chosenAtLeastOnce[std::size_t(rank)] += p;
        found.pressure.bestNeverChosen += distinct.count(0) ? 0 : p;
        found.pressure.distinct += p * double(distinct.size());
        poolMean += p * fitnessTotal / double(filled.size());
    });
    const double mean = std::accumulate(fitness.begin(), fitness.end(), 0.0) / double(ranks);
    double squares = 0;
    for (const double value : fitness)
        squares += (value - mean) * (value - mean);
    found.pressure.bestCopies = found.law.expectedCopies.front();
    found.pressure.poolMeanFitness = poolMean;
    found.pressure.intensity = (mean - poolMean) / std::sqrt(squares / double(ranks));
    found.pressure.diversityLoss = 1 - found.pressure.distinct / double(ranks);
    return found;
}

bool close(double got, double want)
{
    return std::abs(got - want) <= exactness * std::max(1.0, std::abs(want));
}

bool close(const std::vector<double>& got, const std::vector<double>& want)
{
    return got.size() == want.size() &&
           std::equal(got.begin(), got.end(), want.begin(),
                      [](double a, double b) { return close(a, b); });
}

QString listed(const std::vector<double>& values)
{
    QStringList texts;
    for (const double value : values)
        texts << QString::number(value, 'g', 15);
    return texts.join(' ');
}
} // namespace

Q_DECLARE_METATYPE(TournamentRules)

class TestSelectionPressure : public QObject
{
    Q_OBJECT

private slots:
    void lawMatchesEveryDrawOfEachTournament_data();
    void lawMatchesEveryDrawOfEachTournament();
    void tournamentsOfOneAreNoPressure_data();
    void tournamentsOfOneAreNoPressure();
    void classroomPressureIsTheLawWindows_data();
    void classroomPressureIsTheLawWindows();
    void largerTournamentsPressHarder_data();
    void largerTournamentsPressHarder();
    void csvHoldsEveryRuleAndSize();
};

void TestSelectionPressure::lawMatchesEveryDrawOfEachTournament_data()
{
    QTest::addColumn<TournamentRules>("rules");
    for (const bool winnersLeave : {false, true})
        for (int size = smallestTournament; size <= largestTournament; ++size)
            for (int pool = smallestPool; pool <= largestPool; ++pool)
                QTest::addRow("%s, k=%d, pool %d", winnersLeave ? "without" : "with", size, pool)
                    << TournamentRules{pool, size, winnersLeave};
}

// For a population of four, the law and the pressure it gives agree with trying every draw of
// every tournament for every sequence of winners a cycle can have.
void TestSelectionPressure::lawMatchesEveryDrawOfEachTournament()
{
    QFETCH(TournamentRules, rules);
    const PoolLaw law = exactPoolLaw(int(smallFitness.size()), rules);
    const Enumerated counted = enumerated(rules, smallFitness);

    QCOMPARE(law.winProbability.size(), counted.law.winProbability.size());
    for (std::size_t t = 0; t < law.winProbability.size(); ++t)
        QVERIFY2(close(law.winProbability[t], counted.law.winProbability[t]),
                 qPrintable(listed(law.winProbability[t])));
    QVERIFY2(close(law.expectedCopies, counted.law.expectedCopies),
             qPrintable(listed(law.expectedCopies)));
    QVERIFY2(close(law.chosenAtLeastOnce, counted.law.chosenAtLeastOnce),
             qPrintable(listed(law.chosenAtLeastOnce)));

    const SelectionPressure pressure = selectionPressure(rules, smallFitness);
    QCOMPARE(pressure.tournamentSize, rules.contestants);
    QCOMPARE(pressure.winnersLeavePopulation, rules.winnersLeavePopulation);
    QVERIFY(close(pressure.bestCopies, counted.pressure.bestCopies));
    QVERIFY(close(pressure.bestNeverChosen, counted.pressure.bestNeverChosen));
    QVERIFY(close(pressure.distinct, counted.pressure.distinct));
    QVERIFY(close(pressure.poolMeanFitness, counted.pressure.poolMeanFitness));
    QVERIFY(close(pressure.intensity, counted.pressure.intensity));
    QVERIFY(close(pressure.diversityLoss, counted.pressure.diversityLoss));
}

void TestSelectionPressure::tournamentsOfOneAreNoPressure_data()
{
    QTest::addColumn<bool>("winnersLeave");
    QTest::addColumn<int>("pool");
    for (const bool winnersLeave : {false, true})
        for (const int pool : {1, 4, 8})
            QTest::addRow("%s, pool %d", winnersLeave ? "without" : "with", pool)
                << winnersLeave << pool;
}

// A tournament of one is a draw of one individual: every rank has the same share of the pool,
// and the pool's fitness is the population's.
void TestSelectionPressure::tournamentsOfOneAreNoPressure()
{
    QFETCH(bool, winnersLeave);
    QFETCH(int, pool);
    const TournamentRules rules{pool, 1, winnersLeave};
    const PoolLaw law = exactPoolLaw(8, rules);
    QVERIFY2(close(law.expectedCopies, std::vector<double>(8, pool / 8.0)),
             qPrintable(listed(law.expectedCopies)));
    const SelectionPressure pressure = selectionPressure(rules, classroomFitness);
    QVERIFY(close(pressure.poolMeanFitness, 8.75));
    QVERIFY(std::abs(pressure.intensity) <= exactness);
}

void TestSelectionPressure::classroomPressureIsTheLawWindows_data()
{
    QTest::addColumn<bool>("winnersLeave");
    QTest::addColumn<double>("bestNeverChosen");
    QTest::addColumn<double>("distinct");
    QTest::addRow("with replacement") << false << std::pow(7.0 / 8, 16) << -1.0;
    // Four different winners, rank 1 missed only if no draw hits row 1 of 8, 7, 6 and 5 rows.
    QTest::addRow("without replacement") << true << 1.0 / 16 << 4.0;
}

// The classroom's four tournaments of four: the figures the law window has shown all along,
// and from them the intensity and the loss of diversity, worked out here from the mean and
// spread of the fitness 4, 5, 7, 8, 10, 10, 12, 14 (mean 8.75, variance 81.5 / 8).
void TestSelectionPressure::classroomPressureIsTheLawWindows()
{
    QFETCH(bool, winnersLeave);
    QFETCH(double, bestNeverChosen);
    QFETCH(double, distinct);
    const TournamentRules rules{4, 4, winnersLeave};
    const PoolFigures figures = poolFigures(exactPoolLaw(8, rules), classroomFitness);
    const SelectionPressure pressure = selectionPressure(rules, classroomFitness);

    QCOMPARE(pressure.bestCopies, figures.bestExpectedCopies);
    QCOMPARE(pressure.bestNeverChosen, figures.bestNeverChosen);
    QVERIFY(close(pressure.bestNeverChosen, bestNeverChosen));
    QCOMPARE(pressure.distinct, figures.expectedDistinct);
    if (distinct > 0)
        QVERIFY(close(pressure.distinct, distinct));
    QCOMPARE(pressure.poolMeanFitness, figures.expectedPoolMeanFitness);
    QVERIFY(close(pressure.intensity,
                  (8.75 - figures.expectedPoolMeanFitness) / std::sqrt(81.5 / 8)));
    QVERIFY(close(pressure.diversityLoss, 1 - figures.expectedDistinct / 8));
}

void TestSelectionPressure::largerTournamentsPressHarder_data()
{
    QTest::addColumn<bool>("winnersLeave");
    QTest::addColumn<int>("pool");
    for (const bool winnersLeave : {false, true})
        for (int pool = smallestPool; pool <= largestPool; ++pool)
            QTest::addRow("%s, pool %d", winnersLeave ? "without" : "with", pool)
                << winnersLeave << pool;
}

// From k = 1 to 8 the best's copies and the intensity grow and the pool's fitness falls; with
// replacement the pool also holds fewer different individuals, without it always as many as
// it has places.
void TestSelectionPressure::largerTournamentsPressHarder()
{
    QFETCH(bool, winnersLeave);
    QFETCH(int, pool);
    const std::vector<SelectionPressure> all = selectionPressures(pool, classroomFitness);
    QCOMPARE(int(all.size()), 2 * (largestTournament - smallestTournament + 1));
    std::vector<SelectionPressure> ours;
    std::copy_if(all.begin(), all.end(), std::back_inserter(ours),
                 [&](const SelectionPressure& p) { return p.winnersLeavePopulation == winnersLeave; });
    for (std::size_t i = 0; i < ours.size(); ++i)
        QCOMPARE(ours[i].tournamentSize, int(i) + smallestTournament);
    for (std::size_t i = 1; i < ours.size(); ++i) {
        const SelectionPressure& smaller = ours[i - 1];
        const SelectionPressure& larger = ours[i];
        QVERIFY(larger.bestCopies >= smaller.bestCopies - exactness);
        QVERIFY(larger.intensity >= smaller.intensity - exactness);
        QVERIFY(larger.poolMeanFitness <= smaller.poolMeanFitness + exactness);
        if (winnersLeave)
            QVERIFY(close(larger.diversityLoss, 1 - pool / 8.0));
        else
            QVERIFY(larger.diversityLoss >= smaller.diversityLoss - exactness);
    }
    if (!winnersLeave && pool > 1)
        QVERIFY(ours.back().diversityLoss > ours.front().diversityLoss);
}

// One header and a row per rule and tournament size, each number in enough digits to be read
// back to within 1e-9 of what it is.
void TestSelectionPressure::csvHoldsEveryRuleAndSize()
{
    const std::vector<SelectionPressure> pressures = selectionPressures(4, classroomFitness);
    const QList<QByteArray> lines = pressureCsv(pressures).split('\n');
    QCOMPARE(lines.size(), 18); // the header, 16 rows, the end of the last
    QCOMPARE(lines.front(),
             QByteArray("rule,k,best_copies,best_never,distinct,pool_mean,intensity,"
                        "diversity_loss"));
    QVERIFY(lines.back().isEmpty());
    for (std::size_t row = 0; row < pressures.size(); ++row) {
        const QList<QByteArray> fields = lines[qsizetype(row) + 1].split(',');
        const SelectionPressure& pressure = pressures[row];
        QCOMPARE(fields.size(), 8);
        QCOMPARE(fields[0], QByteArray(pressure.winnersLeavePopulation ? "without" : "with"));
        QCOMPARE(fields[1].toInt(), pressure.tournamentSize);
        const double values[] = {pressure.bestCopies, pressure.bestNeverChosen, pressure.distinct,
                                 pressure.poolMeanFitness, pressure.intensity,
                                 pressure.diversityLoss};
        for (int column = 0; column < 6; ++column) {
            bool isNumber = false;
            const double read = fields[column + 2].toDouble(&isNumber);
            QVERIFY(isNumber);
            QVERIFY(std::abs(read - values[column]) <= 1e-9 * std::max(1.0, std::abs(read)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSelectionPressure)
#include "tst_selectionpressure.moc"
