// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/law/ChiSquared.h"
#include "demo/law/TournamentLaw.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

Q_DECLARE_METATYPE(TournamentRules)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {
// The law's sums of rounded products, and the enumeration's one division, stay this close to
// the exact values.
constexpr double exactness = 1e-12;

// The classroom population, m = 8, sorted by rising fitness.
constexpr int classroomSize = 8;
const std::vector<double> classroomFitness{4, 5, 7, 8, 10, 10, 12, 14};
// With replacement, out of 8⁴ = 4096 ways to draw four contestants, this many have rank i as
// their smallest row: (9 − i)⁴ − (8 − i)⁴.
const std::vector<double> classroomWinningDraws{1695, 1105, 671, 369, 175, 65, 15, 1};

bool close(double got, double want, double tolerance = exactness)
{
    return (std::isnan(got) && std::isnan(want)) || std::abs(got - want) <= tolerance;
}

// The places where two vectors differ, for a failure message; empty when they agree.
QString differences(const std::vector<double>& got, const std::vector<double>& want)
{
    if (got.size() != want.size())
        return QString("%1 values instead of %2").arg(got.size()).arg(want.size());
    QStringList found;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!close(got[i], want[i]))
            found << QString("[%1] %2 instead of %3")
                         .arg(i)
                         .arg(got[i], 0, 'g', 17)
                         .arg(want[i], 0, 'g', 17);
    return found.join("; ");
}

QString differences(double got, double want)
{
    return differences(std::vector<double>{got}, std::vector<double>{want});
}

#define VERIFY_CLOSE(got, want)                                                                    \
    do {                                                                                           \
        const QString found = differences(got, want);                                              \
        QVERIFY2(found.isEmpty(), qPrintable(QString(#got ": ") + found));                         \
    } while (false)

// The whole sorted population, as ranks from 0 in row order.
std::vector<int> allRanks(int populationSize)
{
    std::vector<int> ranks(std::size_t(populationSize), 0);
    std::iota(ranks.begin(), ranks.end(), 0);
    return ranks;
}

// The selection's bounds: no count below one contestant; without replacement no more
// tournaments than individuals, no more contestants than rows left.
int tournamentsHeld(int populationSize, const TournamentRules& rules)
{
    const int tournaments = std::max(rules.tournaments, 0);
    return rules.winnersLeavePopulation ? std::min(tournaments, populationSize) : tournaments;
}

int contestantsAmong(int rows, const TournamentRules& rules)
{
    const int contestants = std::max(rules.contestants, 1);
    return rules.winnersLeavePopulation ? std::min(contestants, rows) : contestants;
}

// Visits every way one cycle can go, found by trying every row number at every draw of every
// tournament, with the pool it fills (ranks from 0, in tournament order). The ways are equally
// likely: each tournament draws as many contestants from as many rows whoever left before it,
// so every sequence of draws has the same probability. Counting ways keeps the shares exact up to
// one final division.
using CycleVisit = std::function<void(const std::vector<int>& pool)>;

class EveryDraw
{
public:
    EveryDraw(const TournamentRules& rules, const CycleVisit& visit)
        : rules(rules)
        , visit(visit)
    {
    }

    // Returns the number of ways visited.
    double cycle(int populationSize)
    {
        tournaments = tournamentsHeld(populationSize, rules);
        ways = 0;
        std::vector<int> pool;
        nextTournament(allRanks(populationSize), pool);
        return ways;
    }

private:
    // `population` holds the ranks present, in row order.
    void nextTournament(const std::vector<int>& population, std::vector<int>& pool)
    {
        if (int(pool.size()) == tournaments) {
            visit(pool);
            ++ways;
            return;
        }
        const int noneDrawnYet = INT_MAX;
        nextDraw(population, pool, contestantsAmong(int(population.size()), rules), noneDrawnYet);
    }

    void nextDraw(const std::vector<int>& population, std::vector<int>& pool, int drawsLeft,
                  int smallestRow)
    {
        if (drawsLeft == 0) {
            pool.push_back(population[std::size_t(smallestRow - 1)]);
            if (rules.winnersLeavePopulation) {
                std::vector<int> left = population;
                left.erase(left.begin() + smallestRow - 1);
                nextTournament(left, pool);
            } else {
                nextTournament(population, pool);
            }
            pool.pop_back();
            return;
        }
        for (int row = 1; row <= int(population.size()); ++row)
            nextDraw(population, pool, drawsLeft - 1, std::min(smallestRow, row));
    }

    TournamentRules rules;
    const CycleVisit& visit;
    int tournaments = 0;
    double ways = 0;
};

void divide(std::vector<double>& values, double divisor)
{
    for (double& value : values)
        value /= divisor;
}

PoolLaw enumeratedLaw(int populationSize, const TournamentRules& rules)
{
    const auto ranks = std::size_t(populationSize);
    PoolLaw law; // in ways until the end
    law.expectedCopies.assign(ranks, 0);
    law.chosenAtLeastOnce.assign(ranks, 0);
    const CycleVisit visit = [&](const std::vector<int>& pool) {
        law.winProbability.resize(pool.size(), std::vector<double>(ranks, 0));
        for (std::size_t t = 0; t < pool.size(); ++t) {
            ++law.winProbability[t][std::size_t(pool[t])];
            ++law.expectedCopies[std::size_t(pool[t])];
        }
        for (const int rank : std::set<int>(pool.begin(), pool.end()))
            ++law.chosenAtLeastOnce[std::size_t(rank)];
    };
    const double ways = EveryDraw(rules, visit).cycle(populationSize);
    for (std::vector<double>& tournament : law.winProbability)
        divide(tournament, ways);
    divide(law.expectedCopies, ways);
    divide(law.chosenAtLeastOnce, ways);
    return law;
}

// sortedFitness holds whole numbers, so that the fitness totals, too, are counted exactly.
PoolFigures enumeratedFigures(int populationSize, const TournamentRules& rules,
                              const std::vector<double>& sortedFitness)
{
    PoolFigures figures; // in ways, and fitness totals, until the end
    double poolSize = 0;
    const CycleVisit visit = [&](const std::vector<int>& pool) {
        const auto bestCopies = double(std::count(pool.begin(), pool.end(), 0));
        figures.bestExpectedCopies += bestCopies;
        if (bestCopies == 0)
            ++figures.bestNeverChosen;
        figures.expectedDistinct += double(std::set<int>(pool.begin(), pool.end()).size());
        for (const int rank : pool)
            figures.expectedPoolMeanFitness += sortedFitness[std::size_t(rank)];
        poolSize = double(pool.size());
    };
    const double ways = EveryDraw(rules, visit).cycle(populationSize);
    figures.bestExpectedCopies /= ways;
    figures.bestNeverChosen /= ways;
    figures.expectedDistinct /= ways;
    figures.expectedPoolMeanFitness /= ways * poolSize;
    return figures;
}

// How often each rank enters the pool over `cycles` cycles, drawn by a generator with a fixed
// seed, so every run sees the same draws.
std::vector<double> simulatedPoolCounts(int populationSize, const TournamentRules& rules,
                                        int cycles)
{
    std::mt19937 engine(20260517);
    std::vector<double> counts(std::size_t(populationSize), 0);
    const int tournaments = tournamentsHeld(populationSize, rules);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        std::vector<int> population = allRanks(populationSize);
        for (int tournament = 0; tournament < tournaments; ++tournament) {
            const int rows = int(population.size());
            std::uniform_int_distribution<int> drawRow(0, rows - 1);
            int winner = drawRow(engine);
            for (int opponent = 1; opponent < contestantsAmong(rows, rules); ++opponent)
                winner = std::min(winner, drawRow(engine));
            ++counts[std::size_t(population[std::size_t(winner)])];
            if (rules.winnersLeavePopulation)
                population.erase(population.begin() + winner);
        }
    }
    return counts;
}

// Q(n, x) for a whole n: the probability that a Poisson variable of mean x is below n.
double poissonBelow(int n, double x)
{
    double term = std::exp(-x);
    double sum = 0;
    for (int j = 0; j < n; ++j) {
        sum += term;
        term *= x / (j + 1);
    }
    return sum;
}

// The fitness of the small populations' ranks, rising, with a tie as in the classroom.
const std::vector<double> smallCaseFitness{3, 5, 5, 9};

void addSmallCases()
{
    QTest::addColumn<int>("populationSize");
    QTest::addColumn<TournamentRules>("rules");

    QTest::newRow("with, one individual") << 1 << TournamentRules{3, 4, false};
    QTest::newRow("with, m=2 T=1 k=1") << 2 << TournamentRules{1, 1, false};
    QTest::newRow("with, m=2 T=3 k=2") << 2 << TournamentRules{3, 2, false};
    QTest::newRow("with, m=2 T=4 k=4") << 2 << TournamentRules{4, 4, false};
    QTest::newRow("with, m=3 T=2 k=4") << 3 << TournamentRules{2, 4, false};
    QTest::newRow("with, m=3 T=3 k=3") << 3 << TournamentRules{3, 3, false};
    QTest::newRow("with, more contestants than individuals") << 2 << TournamentRules{2, 6, false};
    QTest::newRow("with, m=4 T=2 k=4") << 4 << TournamentRules{2, 4, false};
    QTest::newRow("with, m=4 T=3 k=2") << 4 << TournamentRules{3, 2, false};
    QTest::newRow("with, m=4 T=5 k=1") << 4 << TournamentRules{5, 1, false};
    QTest::newRow("with, no contestants draw one") << 3 << TournamentRules{2, 0, false};
    QTest::newRow("with, no tournaments") << 3 << TournamentRules{0, 4, false};

    QTest::newRow("without, one individual") << 1 << TournamentRules{3, 4, true};
    QTest::newRow("without, m=2 T=2 k=4") << 2 << TournamentRules{2, 4, true};
    QTest::newRow("without, m=3 T=2 k=2") << 3 << TournamentRules{2, 2, true};
    QTest::newRow("without, more tournaments than individuals") << 3 << TournamentRules{5, 4, true};
    QTest::newRow("without, m=4 T=2 k=4") << 4 << TournamentRules{2, 4, true};
    QTest::newRow("without, m=4 T=3 k=4") << 4 << TournamentRules{3, 4, true};
    // Four, three, two and one contestant, as the rows run out.
    QTest::newRow("without, m=4 T=4 k=4") << 4 << TournamentRules{4, 4, true};
    QTest::newRow("without, m=4 T=4 k=2") << 4 << TournamentRules{4, 2, true};
    QTest::newRow("without, m=4 T=3 k=1") << 4 << TournamentRules{3, 1, true};
    QTest::newRow("without, no contestants draw one") << 3 << TournamentRules{2, 0, true};
    QTest::newRow("without, a negative count holds none") << 4 << TournamentRules{-1, 4, true};
}
} // namespace

class TestTournamentLaw : public QObject
{
    Q_OBJECT

private slots:
    void lawMatchesEveryDraw_data() { addSmallCases(); }
    void lawMatchesEveryDraw();
    void figuresMatchEveryDraw_data() { addSmallCases(); }
    void figuresMatchEveryDraw();
    void classroomTournament_data();
    void classroomTournament();
    void expectedCopiesFillThePool_data();
    void expectedCopiesFillThePool();
    void closedFormLaws_data();
    void closedFormLaws();
    void poolWithoutReplacementHoldsEveryWinnerOnce_data();
    void poolWithoutReplacementHoldsEveryWinnerOnce();
    void classroomFigures_data();
    void classroomFigures();
    void upperRegularizedGamma_data();
    void upperRegularizedGamma();
    void chiSquaredPValue_data();
    void chiSquaredPValue();
    void chiSquaredFit_data();
    void chiSquaredFit();
    void simulatedCyclesAgainstTheLaw_data();
    void simulatedCyclesAgainstTheLaw();
    void inputsOutsideTheDomainAreRefused();
};

void TestTournamentLaw::lawMatchesEveryDraw()
{
    QFETCH(int, populationSize);
    QFETCH(TournamentRules, rules);

    const PoolLaw law = exactPoolLaw(populationSize, rules);
    const PoolLaw enumerated = enumeratedLaw(populationSize, rules);

    QCOMPARE(law.winProbability.size(), enumerated.winProbability.size());
    for (std::size_t t = 0; t < law.winProbability.size(); ++t)
        VERIFY_CLOSE(law.winProbability[t], enumerated.winProbability[t]);
    VERIFY_CLOSE(law.expectedCopies, enumerated.expectedCopies);
    VERIFY_CLOSE(law.chosenAtLeastOnce, enumerated.chosenAtLeastOnce);
}

void TestTournamentLaw::figuresMatchEveryDraw()
{
    QFETCH(int, populationSize);
    QFETCH(TournamentRules, rules);
    const std::vector<double> fitness(smallCaseFitness.begin(),
                                      smallCaseFitness.begin() + populationSize);

    const PoolFigures figures = poolFigures(exactPoolLaw(populationSize, rules), fitness);
    const PoolFigures enumerated = enumeratedFigures(populationSize, rules, fitness);

    VERIFY_CLOSE(figures.bestExpectedCopies, enumerated.bestExpectedCopies);
    VERIFY_CLOSE(figures.bestNeverChosen, enumerated.bestNeverChosen);
    VERIFY_CLOSE(figures.expectedDistinct, enumerated.expectedDistinct);
    VERIFY_CLOSE(figures.expectedPoolMeanFitness, enumerated.expectedPoolMeanFitness);
}

void TestTournamentLaw::classroomTournament_data()
{
    QTest::addColumn<TournamentRules>("rules");
    QTest::addColumn<int>("tournament");

    QTest::newRow("with replacement, one tournament") << TournamentRules{1, 4, false} << 0;
    QTest::newRow("with replacement, the last of four") << TournamentRules{4, 4, false} << 3;
    QTest::newRow("without replacement, the first of four") << TournamentRules{4, 4, true} << 0;
}

void TestTournamentLaw::classroomTournament()
{
    QFETCH(TournamentRules, rules);
    QFETCH(int, tournament);

    std::vector<double> expected;
    for (const double draws : classroomWinningDraws)
        expected.push_back(draws / 4096);
    VERIFY_CLOSE(exactPoolLaw(classroomSize, rules).winProbability[std::size_t(tournament)],
                 expected);
}

void TestTournamentLaw::expectedCopiesFillThePool_data()
{
    QTest::addColumn<int>("populationSize");
    QTest::addColumn<TournamentRules>("rules");
    QTest::addColumn<int>("poolSize");

    QTest::newRow("classroom, with replacement") << 8 << TournamentRules{4, 4, false} << 4;
    QTest::newRow("classroom, without replacement") << 8 << TournamentRules{4, 4, true} << 4;
    QTest::newRow("with replacement, more tournaments than individuals")
        << 12 << TournamentRules{30, 3, false} << 30;
    QTest::newRow("without replacement, m=12 T=7 k=3") << 12 << TournamentRules{7, 3, true} << 7;
    QTest::newRow("without replacement, more tournaments than individuals")
        << 12 << TournamentRules{20, 5, true} << 12;
    QTest::newRow("without replacement, the largest population")
        << largestExactPopulation << TournamentRules{largestExactPopulation, 4, true}
        << largestExactPopulation;
    QTest::newRow("no tournaments") << 5 << TournamentRules{0, 4, false} << 0;
}

void TestTournamentLaw::expectedCopiesFillThePool()
{
    QFETCH(int, populationSize);
    QFETCH(TournamentRules, rules);
    QFETCH(int, poolSize);

    const PoolLaw law = exactPoolLaw(populationSize, rules);
    QCOMPARE(int(law.winProbability.size()), poolSize);
    for (const std::vector<double>& tournament : law.winProbability)
        VERIFY_CLOSE(std::accumulate(tournament.begin(), tournament.end(), 0.0), 1.0);
    VERIFY_CLOSE(std::accumulate(law.expectedCopies.begin(), law.expectedCopies.end(), 0.0),
                 double(poolSize));
    // A probability of being chosen at all lies between 0 and the expected number of copies.
    for (std::size_t rank = 0; rank < law.expectedCopies.size(); ++rank) {
        QVERIFY(law.chosenAtLeastOnce[rank] >= 0);
        QVERIFY(law.chosenAtLeastOnce[rank] <= law.expectedCopies[rank] + exactness);
    }
}

// Laws a reader can work out by hand, at sizes where trying every draw is out of reach.
void TestTournamentLaw::closedFormLaws_data()
{
    QTest::addColumn<int>("populationSize");
    QTest::addColumn<TournamentRules>("rules");
    QTest::addColumn<std::vector<double>>("expectedCopies");

    QTest::newRow("without replacement, as many tournaments as individuals")
        << 12 << TournamentRules{12, 4, true} << std::vector<double>(12, 1.0);
    QTest::newRow("without replacement, more tournaments than individuals")
        << 12 << TournamentRules{15, 2, true} << std::vector<double>(12, 1.0);
    // A single contestant is a uniform pick, so every individual has the same chance.
    QTest::newRow("one contestant with replacement")
        << 12 << TournamentRules{5, 1, false} << std::vector<double>(12, 5.0 / 12);
    QTest::newRow("one contestant without replacement")
        << 12 << TournamentRules{5, 1, true} << std::vector<double>(12, 5.0 / 12);
    QTest::newRow("one contestant, the largest population")
        << largestExactPopulation << TournamentRules{7, 1, true}
        << std::vector<double>(largestExactPopulation, 7.0 / largestExactPopulation);
}

void TestTournamentLaw::closedFormLaws()
{
    QFETCH(int, populationSize);
    QFETCH(TournamentRules, rules);
    QFETCH(std::vector<double>, expectedCopies);
    VERIFY_CLOSE(exactPoolLaw(populationSize, rules).expectedCopies, expectedCopies);
}

// Nobody wins twice without replacement, so the pool holds as many different individuals as
// tournaments are held: T, or m when T is larger.
void TestTournamentLaw::poolWithoutReplacementHoldsEveryWinnerOnce_data()
{
    QTest::addColumn<int>("populationSize");
    QTest::addColumn<TournamentRules>("rules");
    QTest::addColumn<double>("distinct");

    QTest::newRow("classroom") << 8 << TournamentRules{4, 4, true} << 4.0;
    QTest::newRow("m=12 T=7 k=3") << 12 << TournamentRules{7, 3, true} << 7.0;
    QTest::newRow("more tournaments than individuals") << 5 << TournamentRules{9, 2, true} << 5.0;
}

void TestTournamentLaw::poolWithoutReplacementHoldsEveryWinnerOnce()
{
    QFETCH(int, populationSize);
    QFETCH(TournamentRules, rules);
    QFETCH(double, distinct);

    const std::vector<double> fitness(std::size_t(populationSize), 1.0);
    const PoolFigures figures = poolFigures(exactPoolLaw(populationSize, rules), fitness);
    VERIFY_CLOSE(figures.expectedDistinct, distinct);
}

void TestTournamentLaw::classroomFigures_data()
{
    QTest::addColumn<bool>("winnersLeave");
    QTest::addColumn<double>("bestCopies");
    QTest::addColumn<double>("bestNeverChosen");
    QTest::addColumn<double>("poolMean"); // NaN where no closed form is known

    // Four tournaments of the same law; rank 1 is missed only when none of the 16 draws is row
    // 1. The pool mean weighs each rank's fitness by its share of winning draws.
    const double winningFitness = std::inner_product(
        classroomWinningDraws.begin(), classroomWinningDraws.end(), classroomFitness.begin(), 0.0);
    QTest::newRow("with replacement")
        << false << 4 * 1695.0 / 4096 << std::pow(7.0 / 8, 16) << winningFitness / 4096;
    // Rank 1 is row 1 as long as it is present, so it is missed only when no draw hits row 1
    // of 8, 7, 6 and then 5 rows: (7/8 · 6/7 · 5/6 · 4/5)⁴ = (1/2)⁴.
    QTest::newRow("without replacement")
        << true << 1 - 1.0 / 16 << 1.0 / 16 << std::numeric_limits<double>::quiet_NaN();
}

void TestTournamentLaw::classroomFigures()
{
    QFETCH(bool, winnersLeave);
    QFETCH(double, bestCopies);
    QFETCH(double, bestNeverChosen);
    QFETCH(double, poolMean);

    const PoolFigures figures =
        poolFigures(exactPoolLaw(classroomSize, {4, 4, winnersLeave}), classroomFitness);
    VERIFY_CLOSE(figures.bestExpectedCopies, bestCopies);
    VERIFY_CLOSE(figures.bestNeverChosen, bestNeverChosen);
    VERIFY_CLOSE(figures.populationMeanFitness, 8.75);
    if (!std::isnan(poolMean))
        VERIFY_CLOSE(figures.expectedPoolMeanFitness, poolMean);
    // The lowest fitness wins, so the pool's fitness falls below the population's.
    QVERIFY(figures.expectedPoolMeanFitness < figures.populationMeanFitness);
}

// Closed forms: Q(1/2, x) = erfc(√x) and, for a whole n, Q(n, x) is a Poisson probability.
// Each a is tried on both sides of x = a + 1, where the series gives way to the fraction.
void TestTournamentLaw::upperRegularizedGamma_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    for (const double x : {0.01, 0.2, 1.4, 1.6, 3.0, 30.0})
        QTest::addRow("a=0.5 x=%g", x) << 0.5 << x << std::erfc(std::sqrt(x));
    const std::vector<std::pair<int, std::vector<double>>> wholeA{{1, {0.5, 1.9, 2.1, 40}},
                                                                  {3, {0.5, 3.9, 4.1, 25}},
                                                                  {10, {2, 10.9, 11.1, 30}},
                                                                  {50, {30, 50.9, 51.1, 80}},
                                                                  {150, {100, 150.9, 151.1, 220}}};
    for (const auto& [a, xs] : wholeA)
        for (const double x : xs)
            QTest::addRow("a=%d x=%g", a, x) << double(a) << x << poissonBelow(a, x);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("x = 0") << 2.5 << 0.0 << 1.0;
    QTest::newRow("x infinite") << 2.5 << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("a = 0") << 0.0 << 1.0 << nan;
    QTest::newRow("a negative") << -1.0 << 1.0 << nan;
    QTest::newRow("x negative") << 1.0 << -0.5 << nan;
    QTest::newRow("x not a number") << 1.0 << nan << nan;
}

void TestTournamentLaw::upperRegularizedGamma()
{
    QFETCH(double, a);
    QFETCH(double, x);
    QFETCH(double, expected);

    const double got = ::upperRegularizedGamma(a, x);
    QVERIFY2(
        close(got, expected, 1e-13 * std::abs(expected)),
        qPrintable(QString("%1 instead of %2").arg(got, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

// Critical values as chi-squared tables print them, to three decimals.
void TestTournamentLaw::chiSquaredPValue_data()
{
    QTest::addColumn<double>("statistic");
    QTest::addColumn<int>("degreesOfFreedom");
    QTest::addColumn<double>("pValue");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("df 1 at 5 %") << 3.841 << 1 << 0.05 << 1e-4;
    QTest::newRow("df 1 at 1 %") << 6.635 << 1 << 0.01 << 1e-4;
    QTest::newRow("df 7 at 5 %") << 14.067 << 7 << 0.05 << 1e-4;
    QTest::newRow("df 7 at 1 %") << 18.475 << 7 << 0.01 << 1e-4;
    QTest::newRow("df 10 at 5 %") << 18.307 << 10 << 0.05 << 1e-4;
    QTest::newRow("df 30 at 5 %") << 43.773 << 30 << 0.05 << 1e-4;
    QTest::newRow("df 100 at 5 %") << 124.342 << 100 << 0.05 << 1e-4;
    QTest::newRow("no deviation") << 0.0 << 7 << 1.0 << 0.0;
    QTest::newRow("a huge deviation") << 400.0 << 7 << 0.0 << 1e-70;
    QTest::newRow("no degrees of freedom")
        << 1.0 << 0 << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestTournamentLaw::chiSquaredPValue()
{
    QFETCH(double, statistic);
    QFETCH(int, degreesOfFreedom);
    QFETCH(double, pValue);
    QFETCH(double, tolerance);

    const double got = ::chiSquaredPValue(statistic, degreesOfFreedom);
    QVERIFY2(close(got, pValue, tolerance), qPrintable(QString::number(got, 'g', 17)));
}

void TestTournamentLaw::chiSquaredFit_data()
{
    QTest::addColumn<std::vector<double>>("observed");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::addColumn<double>("statistic");
    QTest::addColumn<int>("degreesOfFreedom");
    QTest::addColumn<double>("pValue");

    // (10 − 20)² / 20 + 0 + (30 − 20)² / 20 = 10; with 2 degrees Q(1, 5) = e^−5.
    QTest::newRow("three categories")
        << std::vector<double>{10, 20, 30} << std::vector<double>{20, 20, 20} << 10.0 << 2
        << std::exp(-5.0);
    // 25 / 10 + 25 / 10 = 5 over the two categories left; with 1 degree Q(1/2, 2.5).
    QTest::newRow("a category expected empty is left out")
        << std::vector<double>{5, 0, 15} << std::vector<double>{10, 0, 10} << 5.0 << 1
        << std::erfc(std::sqrt(2.5));
    QTest::newRow("counts as expected")
        << std::vector<double>{4, 6} << std::vector<double>{4, 6} << 0.0 << 1 << 1.0;
    QTest::newRow("one category leaves nothing to test")
        << std::vector<double>{7} << std::vector<double>{7} << 0.0 << 0
        << std::numeric_limits<double>::quiet_NaN();
}

void TestTournamentLaw::chiSquaredFit()
{
    QFETCH(std::vector<double>, observed);
    QFETCH(std::vector<double>, expected);
    QFETCH(double, statistic);
    QFETCH(int, degreesOfFreedom);
    QFETCH(double, pValue);

    const ChiSquaredFit fit = ::chiSquaredFit(observed, expected);
    VERIFY_CLOSE(fit.statistic, statistic);
    QCOMPARE(fit.degreesOfFreedom, degreesOfFreedom);
    VERIFY_CLOSE(fit.pValue, pValue);
}

// The classroom selection run 20 000 times against the law of either rule. Against its own law
// the counts fit; against the other rule's law they must not, or the check could not tell.
// Without replacement the chi-squared is conservative (see ChiSquared.h), which only makes a
// fit easier to pass and a misfit harder to find.
void TestTournamentLaw::simulatedCyclesAgainstTheLaw_data()
{
    QTest::addColumn<bool>("simulatedLeave");
    QTest::addColumn<bool>("lawLeave");

    QTest::newRow("with replacement, its own law") << false << false;
    QTest::newRow("without replacement, its own law") << true << true;
    QTest::newRow("with replacement, the law without") << false << true;
    QTest::newRow("without replacement, the law with") << true << false;
}

void TestTournamentLaw::simulatedCyclesAgainstTheLaw()
{
    QFETCH(bool, simulatedLeave);
    QFETCH(bool, lawLeave);
    constexpr int cycles = 20000;

    const std::vector<double> observed =
        simulatedPoolCounts(classroomSize, {4, 4, simulatedLeave}, cycles);
    std::vector<double> expected = exactPoolLaw(classroomSize, {4, 4, lawLeave}).expectedCopies;
    for (double& copies : expected)
        copies *= cycles;

    const ChiSquaredFit fit = ::chiSquaredFit(observed, expected);
    const QString found = QString("chi-squared %1, df %2, p %3")
                              .arg(fit.statistic)
                              .arg(fit.degreesOfFreedom)
                              .arg(fit.pValue);
    QCOMPARE(fit.degreesOfFreedom, classroomSize - 1);
    if (simulatedLeave == lawLeave)
        QVERIFY2(fit.pValue > 0.001, qPrintable(found));
    else
        QVERIFY2(fit.pValue < 1e-9, qPrintable(found));
}

void TestTournamentLaw::inputsOutsideTheDomainAreRefused()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, exactPoolLaw(0, {4, 4, false}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             exactPoolLaw(largestExactPopulation + 1, {4, 4, true}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             poolFigures(exactPoolLaw(3, {2, 2, true}), {1, 2}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ::chiSquaredFit({1, 2, 3}, {2, 2}));
}

QTEST_GUILESS_MAIN(TestTournamentLaw)
#include "tst_tournamentlaw.moc"
