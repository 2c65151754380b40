// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/FitnessSummary.h"
#include "demo/TournamentSelection.h"
#include "objective/TObjectiveFunction.h"
#include "tests/support/PopulationMatrix.h"
#include "tests/support/ScriptedDialogBoxes.h"
#include "tests/support/TestRandom.h"

#include <QTest>
#include <cmath>

// The data tables below have columns of these types, and Qt Test handles a column's type through
// the meta-type system, so each type is declared to it before the first use.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(PopulationRows)

namespace {
// Individual i is (i, 10 i), so that a row tells which individual it is whatever its number.
PopulationRows individuals(int count)
{
    // For a count of 3 this gives (1, 10), (2, 20), (3, 30); the first column alone is enough to
    // name the individual later.
    PopulationRows rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({double(i), 10.0 * i});
    return rows;
}

// The individuals in the matrix, in row order; none for an empty one.
std::vector<int> individualsIn(const TMyRealMat& matrix)
{
    std::vector<int> found;
    if (matrix.IsEmpty())
        return found;
    // Rows count from 1, and element takes the column before the row, so this reads column 1,
    // where individuals() puts the number of the individual.
    for (int row = 1; row <= matrix.GetListLength(); ++row)
        found.push_back(int(matrix.GetMatrix().element(1, row)));
    return found;
}

// Flattens the tournaments into one list in the order of drawing: the first contestant, then its
// opponents, tournament by tournament. The result can then be compared directly with the numbers
// given to the scripted generator.
std::vector<int> drawsOf(const std::vector<Tournament>& tournaments)
{
    std::vector<int> draws;
    for (const Tournament& tournament : tournaments) {
        draws.push_back(tournament.firstContestant);
        draws.insert(draws.end(), tournament.opponents.begin(), tournament.opponents.end());
    }
    return draws;
}
} // namespace

// Checks the selection on fixed draws, from the choice of one winner up to whole runs that change
// the pool and the population, and then the summary of the fitness values. Qt Test pairs each slot
// with the _data slot of the same name and runs it once per row, so renaming one means renaming
// the other.
class TestTournamentSelection : public QObject
{
    Q_OBJECT

private slots:
    void smallestRowNumberWins_data();
    void smallestRowNumberWins();
    void tournamentsFillThePool_data();
    void tournamentsFillThePool();
    void eachTournamentIsSeenBeforeItsWinnerMoves();
    void fitnessSummary_data();
    void fitnessSummary();
};

void TestTournamentSelection::smallestRowNumberWins_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<std::vector<int>>("opponents");
    QTest::addColumn<int>("winner");

    QTest::newRow("first contestant leads") << 2 << std::vector<int>{5, 7, 3} << 2;
    QTest::newRow("last opponent wins") << 5 << std::vector<int>{6, 7, 1} << 1;
    QTest::newRow("middle opponent wins") << 8 << std::vector<int>{6, 2, 4} << 2;
    // The result is a row number, not a position among the contestants, so a tie gives 3 whichever
    // of the two is kept.
    QTest::newRow("opponent ties the first") << 3 << std::vector<int>{3, 8, 4} << 3;
    // The 2 takes the lead from 5, keeps it against 9 and then meets itself; the repeat must not
    // change the result.
    QTest::newRow("leader drawn again") << 5 << std::vector<int>{2, 9, 2} << 2;
    QTest::newRow("all four draws equal") << 6 << std::vector<int>{6, 6, 6} << 6;
    QTest::newRow("no opponents") << 4 << std::vector<int>{} << 4;
}

void TestTournamentSelection::smallestRowNumberWins()
{
    QFETCH(int, first);
    QFETCH(std::vector<int>, opponents);
    QFETCH(int, winner);
    QCOMPARE(tournamentWinner(first, opponents), winner);
}

void TestTournamentSelection::tournamentsFillThePool_data()
{
    QTest::addColumn<bool>("withoutReplacement");
    QTest::addColumn<int>("populationSize");
    QTest::addColumn<int>("tournaments");
    QTest::addColumn<int>("contestants");
    QTest::addColumn<std::vector<int>>("draws");
    QTest::addColumn<std::vector<int>>("winners");        // row numbers at their tournament
    QTest::addColumn<std::vector<int>>("pool");           // individuals
    QTest::addColumn<std::vector<int>>("populationLeft"); // individuals

    // In fours these are 4 7 1 8, 3 3 3 3, 6 2 5 6 and 5 5 4 5, with smallest numbers 1, 3, 2 and
    // 4. They also fit a shrinking population: the third tournament draws at most 6 from 6 rows,
    // the fourth at most 5 from 5.
    const std::vector<int> demonstrationDraws{4, 7, 1, 8, 3, 3, 3, 3, 6, 2, 5, 6, 5, 5, 4, 5};
    QTest::newRow("with replacement the population stays whole")
        << false << 8 << 4 << 4 << demonstrationDraws << std::vector<int>{1, 3, 2, 4}
        << std::vector<int>{1, 3, 2, 4} << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // The rows move up after each removal: row 3 of the second tournament is individual 4.
    QTest::newRow("without replacement each winner leaves")
        << true << 8 << 4 << 4 << demonstrationDraws << std::vector<int>{1, 3, 2, 4}
        << std::vector<int>{1, 4, 3, 7} << std::vector<int>{2, 5, 6, 8};
    // Each group of four contains a 1, so the top row leaves every time and the next individual
    // moves up into row 1: the winning row stays 1 while the pool receives 1, 2, 3, 4.
    QTest::newRow("without replacement the same row number can win every time")
        << true << 8 << 4 << 4 << std::vector<int>{5, 1, 8, 2, 1, 7, 7, 3, 2, 5, 1, 4, 3, 5, 1, 2}
        << std::vector<int>{1, 1, 1, 1} << std::vector<int>{1, 2, 3, 4}
        << std::vector<int>{5, 6, 7, 8};
    // Three rows for four tournaments of four: three tournaments, of three, two and one.
    QTest::newRow("without replacement a small population bounds both counts")
        << true << 3 << 4 << 4 << std::vector<int>{3, 2, 3, 2, 2, 1} << std::vector<int>{2, 2, 1}
        << std::vector<int>{2, 3, 1} << std::vector<int>{};
    // Nothing leaves, so four contestants can come from three rows by repeated draws, and
    // individual 1 enters the pool twice.
    QTest::newRow("with replacement a small population holds every tournament in full")
        << false << 3 << 4 << 4 << std::vector<int>{3, 3, 3, 3, 2, 3, 1, 2, 3, 3, 2, 3, 1, 1, 1, 1}
        << std::vector<int>{3, 1, 2, 1} << std::vector<int>{3, 1, 2, 1}
        << std::vector<int>{1, 2, 3};
    QTest::newRow("tournaments of one have no opponents")
        << false << 8 << 2 << 1 << std::vector<int>{5, 2} << std::vector<int>{5, 2}
        << std::vector<int>{5, 2} << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // Removal is switched on here, yet with no winner the population must keep all eight rows.
    QTest::newRow("no tournaments draw nothing")
        << true << 8 << 0 << 4 << std::vector<int>{} << std::vector<int>{} << std::vector<int>{}
        << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void TestTournamentSelection::tournamentsFillThePool()
{
    QFETCH(bool, withoutReplacement);
    QFETCH(int, populationSize);
    QFETCH(int, tournaments);
    QFETCH(int, contestants);
    QFETCH(std::vector<int>, draws);
    QFETCH(std::vector<int>, winners);
    QFETCH(std::vector<int>, pool);
    QFETCH(std::vector<int>, populationLeft);

    ScriptedDialogBoxes boxes; // no container may complain
    ScopedDialogBoxes routed(boxes);
    ScriptedRandom random(draws);
    const auto population = PopulationMatrix(individuals(populationSize));
    const auto matingPool = PopulationMatrix({});

    // The run works on the two matrices passed in, which is why the pool and the population are
    // read from them afterwards.
    const std::vector<Tournament> held =
        TournamentSelection(*population, *matingPool, random,
                            {tournaments, contestants, withoutReplacement})
            .run();

    // Every draw lay within the rows of the population as it was at that draw.
    QVERIFY2(random.problems.isEmpty(), qPrintable(random.problems.join('\n')));
    // Catches a run that stops early or holds smaller tournaments than asked for, which would
    // leave scripted numbers over.
    QVERIFY(random.allUsed());
    QCOMPARE(drawsOf(held), draws);
    std::vector<int> heldWinners;
    // Each record must agree with itself before the winners are compared with the table: numbers
    // run from 1, and the winner follows from the recorded draws.
    for (std::size_t i = 0; i < held.size(); ++i) {
        QCOMPARE(held[i].number, int(i + 1));
        QCOMPARE(held[i].winner, tournamentWinner(held[i].firstContestant, held[i].opponents));
        heldWinners.push_back(held[i].winner);
    }
    QCOMPARE(heldWinners, winners);
    QCOMPARE(individualsIn(*matingPool), pool);
    QCOMPARE(individualsIn(*population), populationLeft);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

// A caller can stop at a tournament and show it while the pool and the population are still as
// the tournament found them.
void TestTournamentSelection::eachTournamentIsSeenBeforeItsWinnerMoves()
{
    ScriptedRandom random{4, 7, 1, 8, 3, 3, 3, 3};
    const auto population = PopulationMatrix(individuals(8));
    const auto matingPool = PopulationMatrix({});
    std::vector<std::pair<std::vector<int>, std::vector<int>>> seen; // pool, population

    // The matrices go on changing after the callback returns, so it stores lists of individuals
    // taken at that moment instead of references.
    TournamentSelection(*population, *matingPool, random, {2, 4, true}).run([&](const Tournament&) {
        seen.emplace_back(individualsIn(*matingPool), individualsIn(*population));
    });

    // Must come first: the checks below index both entries.
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].first, std::vector<int>{});
    QCOMPARE(seen[0].second, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The second tournament sees the first winner moved, while its own winner, row 3 and so
    // individual 4, is still in the population.
    QCOMPARE(seen[1].first, std::vector<int>{1});
    QCOMPARE(seen[1].second, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
}

void TestTournamentSelection::fitnessSummary_data()
{
    QTest::addColumn<PopulationRows>("rows");
    QTest::addColumn<int>("functionNo");
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("mean");

    QTest::newRow("the input population")
        << PopulationRows{{4, 6}, {6, 8}, {8, 2}, {2, 3}, {9, 3}, {2, 2}, {5, 3}, {5, 2}} << 5
        << std::vector<double>{10, 14, 10, 5, 12, 4, 8, 7} << 4.0 << 14.0 << 8.75;
    QTest::newRow("one row is both extremes")
        << PopulationRows{{-3, 1}} << 5 << std::vector<double>{-2} << -2.0 << -2.0 << -2.0;
    // Function 0 gives 3² + 4² = 25 for the first row, where function 5 of the other rows would
    // give the sum, 7.
    QTest::newRow("the function asked for")
        << PopulationRows{{3, 4}, {0, 1}} << 0 << std::vector<double>{25, 1} << 1.0 << 25.0 << 13.0;
    QTest::newRow("opposite huge values")
        << PopulationRows{{-1e300, 0}, {1e300, 0}} << 5 << std::vector<double>{-1e300, 1e300}
        << -1e300 << 1e300 << 0.0;
    // The extremes start short of the largest double, so values beyond the start leave it.
    QTest::newRow("values beyond the start values")
        << PopulationRows{{1e308, 0}, {-1e308, 0}} << 5 << std::vector<double>{1e308, -1e308}
        << -1e308 << 1e308 << 0.0;
    // Neither value is below the start, so the start itself is expected as the minimum, not 5e307.
    // The sum for the mean, 1.5e308, still fits in a double.
    QTest::newRow("every value above the minimum's start")
        << PopulationRows{{1e308, 0}, {5e307, 0}} << 5 << std::vector<double>{1e308, 5e307}
        << fitnessMinimumStart << 1e308 << (1e308 + 5e307) / 2;
    // The mirror case: the expected maximum is the start value, which no row of the population
    // has.
    QTest::newRow("every value below the maximum's start")
        << PopulationRows{{-1e308, 0}} << 5 << std::vector<double>{-1e308} << -1e308
        << fitnessMaximumStart << -1e308;
}

void TestTournamentSelection::fitnessSummary()
{
    QFETCH(PopulationRows, rows);
    QFETCH(int, functionNo);
    QFETCH(std::vector<double>, values);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, mean);

    const FitnessSummary fitness =
        summarizeFitness(*PopulationMatrix(rows), TObjectiveFunction(), functionNo);
    QCOMPARE(fitness.values, values);
    // Bit for bit: QCOMPARE of doubles forgives the last places.
    QVERIFY2(fitness.minimum == minimum, qPrintable(QString::number(fitness.minimum, 'g', 17)));
    // Seventeen significant digits tell any two doubles apart, so a failure message shows even a
    // difference in the last bit.
    QVERIFY2(fitness.maximum == maximum, qPrintable(QString::number(fitness.maximum, 'g', 17)));
    QVERIFY2(fitness.mean == mean, qPrintable(QString::number(fitness.mean, 'g', 17)));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_GUILESS_MAIN(TestTournamentSelection)
#include "tst_tournamentselection.moc"
