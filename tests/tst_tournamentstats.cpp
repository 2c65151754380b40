// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/TournamentSelection.h"
#include "tests/support/PopulationMatrix.h"
#include "tests/support/TestRandom.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The winners' statistics over many selections, against the distribution that enumerating
// every possible draw gives, with and without replacement. The generator has a fixed seed, so
// the test is deterministic; the threshold is the chi-squared quantile at a significance of
// 0.001.
namespace {
constexpr int populationSize = 8;
constexpr int tournaments = 4;
constexpr int contestants = 4;
constexpr int cycles = 3000;

using Distribution = std::array<double, populationSize>; // over the individuals 1 … 8
using Counts = std::array<int, populationSize>;

// The sorted population: individual i is the one with the i-th lowest fitness.
const PopulationRows sortedPopulation{{2, 2}, {2, 3}, {5, 2}, {5, 3},
                                      {8, 2}, {4, 6}, {9, 3}, {6, 8}};

int individualOf(double x1, double x2)
{
    const auto found =
        std::find(sortedPopulation.begin(), sortedPopulation.end(), std::array<double, 2>{x1, x2});
    return found == sortedPopulation.end() ? -1 : int(found - sortedPopulation.begin());
}

// The probability that the smallest of `contestants` uniform draws from 1 … n is j.
double smallestDraw(int n, int j)
{
    const auto power = [](double base) {
        return std::pow(base, contestants);
    };
    return (power(n - j + 1) - power(n - j)) / power(n);
}

// Per tournament, the probability that each individual wins it, following every outcome of
// the tournaments before it.
std::array<Distribution, tournaments> expectedWinners(bool withoutReplacement)
{
    std::array<Distribution, tournaments> expected{};
    std::vector<int> all(populationSize);
    for (int i = 0; i < populationSize; ++i)
        all[std::size_t(i)] = i;

    const auto follow = [&](auto& self, const std::vector<int>& remaining, int tournament,
                            double probability) -> void {
        if (tournament == tournaments)
            return;
        const int n = int(remaining.size());
        for (int row = 1; row <= n; ++row) {
            const double p = probability * smallestDraw(n, row);
            expected[std::size_t(tournament)][std::size_t(remaining[std::size_t(row - 1)])] += p;
            std::vector<int> left = remaining;
            if (withoutReplacement)
                left.erase(left.begin() + row - 1);
            self(self, left, tournament + 1, p);
        }
    };
    follow(follow, all, 0, 1.0);
    return expected;
}

// Chi-squared statistic, with neighbouring individuals pooled until each bin expects at
// least 5; returns the statistic and the degrees of freedom.
std::pair<double, int> chiSquared(const Counts& observed, const Distribution& probabilities,
                                  int samples)
{
    std::vector<std::pair<double, double>> bins; // expected, observed
    std::pair<double, double> open{0, 0};
    for (int i = 0; i < populationSize; ++i) {
        open.first += probabilities[std::size_t(i)] * samples;
        open.second += observed[std::size_t(i)];
        if (open.first >= 5) {
            bins.push_back(open);
            open = {0, 0};
        }
    }
    if (open.first > 0 || open.second > 0) {
        bins.back().first += open.first;
        bins.back().second += open.second;
    }
    double statistic = 0;
    for (const auto& [expected, seen] : bins)
        statistic += (seen - expected) * (seen - expected) / expected;
    return {statistic, int(bins.size()) - 1};
}

double criticalValue(int degreesOfFreedom)
{
    constexpr std::array<double, 8> atOnePerMille{10.83, 13.82, 16.27, 18.47,
                                                  20.52, 22.46, 24.32, 26.12};
    return atOnePerMille[std::size_t(std::clamp(degreesOfFreedom, 1, 8) - 1)];
}
} // namespace

class TestTournamentStats : public QObject
{
    Q_OBJECT

private slots:
    void enumeratedLawIsADistribution_data() { replacementModes(); }
    void enumeratedLawIsADistribution();
    void winnersFollowTheEnumeratedLaw_data() { replacementModes(); }
    void winnersFollowTheEnumeratedLaw();

private:
    static void replacementModes()
    {
        QTest::addColumn<bool>("withoutReplacement");
        QTest::newRow("without replacement") << true;
        QTest::newRow("with replacement") << false;
    }
};

void TestTournamentStats::enumeratedLawIsADistribution()
{
    QFETCH(bool, withoutReplacement);
    const auto expected = expectedWinners(withoutReplacement);
    for (const Distribution& law : expected) {
        double total = 0;
        for (double p : law)
            total += p;
        QVERIFY(std::abs(total - 1.0) < 1e-12);
    }
    // The first tournament: row i wins with probability ((9 − i)⁴ − (8 − i)⁴) / 8⁴.
    for (int i = 1; i <= populationSize; ++i)
        QVERIFY(std::abs(expected[0][std::size_t(i - 1)] -
                         (std::pow(9 - i, 4) - std::pow(8 - i, 4)) / 4096.0) < 1e-15);
    if (!withoutReplacement)
        QCOMPARE(expected[3], expected[0]);
}

void TestTournamentStats::winnersFollowTheEnumeratedLaw()
{
    QFETCH(bool, withoutReplacement);
    SeededRandom random(20261215);
    const auto population = PopulationMatrix(sortedPopulation);

    std::array<Counts, tournaments> observed{};
    for (int selection = 0; selection < cycles; ++selection) {
        const auto left = population->Copy();
        const auto pool = PopulationMatrix({});
        TournamentSelection(*left, *pool, random, {tournaments, contestants, withoutReplacement})
            .run();
        for (int t = 1; t <= tournaments; ++t) {
            const int individual =
                individualOf(pool->GetMatrix().element(1, t), pool->GetMatrix().element(2, t));
            QVERIFY(individual >= 0);
            ++observed[std::size_t(t - 1)][std::size_t(individual)];
        }
    }

    const auto expected = expectedWinners(withoutReplacement);
    for (int t = 0; t < tournaments; ++t) {
        const auto [statistic, degrees] =
            chiSquared(observed[std::size_t(t)], expected[std::size_t(t)], cycles);
        QVERIFY2(statistic < criticalValue(degrees),
                 qPrintable(QString("tournament %1: chi-squared %2 with %3 degrees of freedom")
                                .arg(t + 1)
                                .arg(statistic)
                                .arg(degrees)));
    }
}

QTEST_GUILESS_MAIN(TestTournamentStats)
#include "tst_tournamentstats.moc"
