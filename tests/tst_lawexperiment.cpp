// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many cycles of the tournaments counted against the exact law, as the law window and
// `--law N --csv FILE` run them.
#include "demo/DemoSteps.h"
#include "demo/law/LawExperiment.h"
#include "demo/RandomSource.h"
#include "demo/TournamentSelection.h"
#include "containers/TMyRealMat.h"
#include "containers/TMyStringVect.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <numeric>

Q_DECLARE_METATYPE(TournamentRules)

namespace {
constexpr std::uint64_t lesson = 4242;
const std::vector<double> classroomFitness{4, 5, 7, 8, 10, 10, 12, 14};

// The rank (from 0) that each individual entering the pool holds, counted as the steps hold
// the tournaments: on the population's own matrix, whose one column here is the rank.
std::vector<long long> countedOnTheMatrix(const TournamentRules& rules, long long cycles)
{
    const TMyStringVect names(1, QStringLiteral("rank"), QString(), QString());
    LessonRandom random;
    random.startCycle(lesson, 0);
    std::vector<long long> copies(classroomFitness.size(), 0);
    for (long long cycle = 0; cycle < cycles; ++cycle) {
        TMyRealMat population(1, int(classroomFitness.size()), 0.0, QString(), names);
        for (int row = 1; row <= population.GetListLength(); ++row)
            population.GetMatrix().SetElement(1, row, row - 1);
        TMyRealMat pool(0, 0, 0.0, QString(), names);
        TournamentSelection(population, pool, random, rules).run();
        for (int row = 1; row <= pool.GetListLength(); ++row)
            ++copies[std::size_t(pool.GetMatrix().element(1, row))];
    }
    return copies;
}

void addBothRules()
{
    QTest::addColumn<TournamentRules>("rules");
    QTest::newRow("without replacement") << TournamentRules{4, 4, true};
    QTest::newRow("with replacement") << TournamentRules{4, 4, false};
}

// What is wrong with a count, if anything: it must fill every place of the pools it counted, and
// its counts fit the law of its rules.
QString poolsFilledAndFitting(const LawExperiment& experiment)
{
    const long long places = std::accumulate(experiment.observedCopies().begin(),
                                             experiment.observedCopies().end(), 0LL);
    if (places != experiment.cycles() * experiment.poolSize())
        return QStringLiteral("%1 places filled in %2 cycles").arg(places).arg(experiment.cycles());
    const ChiSquaredFit fit = experiment.fit();
    if (fit.degreesOfFreedom != 7 || fit.pValue <= 0.001)
        return QStringLiteral("chi-squared %1 with %2 degrees of freedom")
            .arg(fit.statistic)
            .arg(fit.degreesOfFreedom);
    return {};
}

// Other tournament sizes and pools, as the law window offers them: tournaments of one, and
// without replacement tournaments larger than the rows left.
void addOtherSizes()
{
    QTest::addColumn<TournamentRules>("rules");
    QTest::newRow("without, k=1, pool 4") << TournamentRules{4, 1, true};
    QTest::newRow("with, k=1, pool 4") << TournamentRules{4, 1, false};
    QTest::newRow("without, k=2, pool 8") << TournamentRules{8, 2, true};
    QTest::newRow("without, k=8, pool 8") << TournamentRules{8, 8, true};
    QTest::newRow("with, k=8, pool 3") << TournamentRules{3, 8, false};
    QTest::newRow("with, k=6, pool 1") << TournamentRules{1, 6, false};
}
} // namespace

class TestLawExperiment : public QObject
{
    Q_OBJECT

private slots:
    void demonstrationInputs();
    void countsAsTheStepsSelect_data()
    {
        addBothRules();
        addOtherSizes();
    }
    void countsAsTheStepsSelect();
    void cyclesSplitIntoRunsCountAsOne_data() { addBothRules(); }
    void cyclesSplitIntoRunsCountAsOne();
    void countsAgreeWithTheirOwnLawOnly_data() { addBothRules(); }
    void countsAgreeWithTheirOwnLawOnly();
    void countsFitTheirLawForOtherSizes_data() { addOtherSizes(); }
    void countsFitTheirLawForOtherSizes();
    void csvHoldsOneRowPerRank();
    void csvForASpreadsheet_data();
    void csvForASpreadsheet();
};

void TestLawExperiment::demonstrationInputs()
{
    QCOMPARE(demoSortedFitness(), classroomFitness);
    const TournamentRules without = demoTournamentRules(TournamentSelect_w());
    const TournamentRules with = demoTournamentRules(TournamentSelect_r());
    QCOMPARE(without.tournaments, 4);
    QCOMPARE(without.contestants, 4);
    QVERIFY(without.winnersLeavePopulation);
    QVERIFY(!with.winnersLeavePopulation);
}

// The count follows the rows as the population's matrix loses its winners, draw for draw.
void TestLawExperiment::countsAsTheStepsSelect()
{
    QFETCH(TournamentRules, rules);
    constexpr long long cycles = 500;

    LawExperiment experiment(rules, classroomFitness, lesson);
    experiment.run(cycles);
    QCOMPARE(experiment.observedCopies(), countedOnTheMatrix(rules, cycles));
    QCOMPARE(experiment.cycles(), cycles);
}

void TestLawExperiment::cyclesSplitIntoRunsCountAsOne()
{
    QFETCH(TournamentRules, rules);

    LawExperiment whole(rules, classroomFitness, lesson);
    whole.run(1000);
    LawExperiment split(rules, classroomFitness, lesson);
    for (const long long part : {1, 0, 499, 500})
        split.run(part);
    QCOMPARE(split.cycles(), whole.cycles());
    QCOMPARE(split.observedCopies(), whole.observedCopies());
    QCOMPARE(split.observedFigures().bestNeverChosen, whole.observedFigures().bestNeverChosen);
    QCOMPARE(split.observedFigures().expectedDistinct, whole.observedFigures().expectedDistinct);
}

// A fixed lesson's counts fit their own rule's law and not the other rule's; the observed
// figures come near the exact ones.
void TestLawExperiment::countsAgreeWithTheirOwnLawOnly()
{
    QFETCH(TournamentRules, rules);
    constexpr long long cycles = 100000;

    LawExperiment experiment(rules, classroomFitness, lesson);
    experiment.run(cycles);
    const QString filled = poolsFilledAndFitting(experiment);
    QVERIFY2(filled.isEmpty(), qPrintable(filled));

    TournamentRules otherRule = rules;
    otherRule.winnersLeavePopulation = !rules.winnersLeavePopulation;
    std::vector<double> otherExpected = exactPoolLaw(8, otherRule).expectedCopies;
    for (double& count : otherExpected)
        count *= cycles;
    const std::vector<double> observed(experiment.observedCopies().begin(),
                                       experiment.observedCopies().end());
    QVERIFY(chiSquaredFit(observed, otherExpected).pValue < 1e-12);

    const PoolFigures exact = experiment.exactFigures();
    const PoolFigures seen = experiment.observedFigures();
    QVERIFY(std::abs(seen.bestExpectedCopies - exact.bestExpectedCopies) < 0.01);
    QVERIFY(std::abs(seen.bestNeverChosen - exact.bestNeverChosen) < 0.005);
    QVERIFY(std::abs(seen.expectedDistinct - exact.expectedDistinct) < 0.01);
    QVERIFY(std::abs(seen.expectedPoolMeanFitness - exact.expectedPoolMeanFitness) < 0.02);
    QCOMPARE(seen.populationMeanFitness, 8.75);
}

// Whatever the tournament size and pool, a fixed lesson's counts fit the law of their rules.
void TestLawExperiment::countsFitTheirLawForOtherSizes()
{
    QFETCH(TournamentRules, rules);

    LawExperiment experiment(rules, classroomFitness, lesson);
    experiment.run(20000);
    QCOMPARE(experiment.poolSize(), rules.tournaments);
    const QString filled = poolsFilledAndFitting(experiment);
    QVERIFY2(filled.isEmpty(), qPrintable(filled));
}

// The file is the same in every locale: a header, then rank, fitness, the count, its exact
// expectation and both as shares of the pools' places.
void TestLawExperiment::csvHoldsOneRowPerRank()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    LawExperiment experiment({4, 4, true}, classroomFitness, lesson);
    experiment.run(1000);

    const QList<QByteArray> lines = lawCsv(experiment).split('\n');
    QCOMPARE(lines.size(), 10); // the header, 8 ranks, and the end of the last line
    QCOMPARE(lines.front(), QByteArray("rank,fitness,observed,expected,observed_share,"
                                       "expected_share"));
    QVERIFY(lines.back().isEmpty());
    double observedTotal = 0;
    double expectedShares = 0;
    for (int rank = 1; rank <= 8; ++rank) {
        const QList<QByteArray> fields = lines[rank].split(',');
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0].toInt(), rank);
        QCOMPARE(fields[1].toDouble(), classroomFitness[std::size_t(rank - 1)]);
        QCOMPARE(fields[2].toLongLong(), experiment.observedCopies()[std::size_t(rank - 1)]);
        bool exactIsNumber = false;
        const double expected = fields[3].toDouble(&exactIsNumber);
        QVERIFY(exactIsNumber);
        QVERIFY(std::abs(expected - 1000 * experiment.law().expectedCopies[std::size_t(rank - 1)]) <
                1e-6);
        QVERIFY(std::abs(fields[4].toDouble() - fields[2].toDouble() / 4000) < 1e-8);
        observedTotal += fields[2].toDouble();
        expectedShares += fields[5].toDouble();
    }
    QCOMPARE(observedTotal, 4000.0);
    QVERIFY(std::abs(expectedShares - 1) < 1e-7);
    // The best individual's row, as the law gives it: 1000 × 0.9375.
    QCOMPARE(lines[1].split(',')[3], QByteArray("937.500000"));
}

void TestLawExperiment::csvForASpreadsheet_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimalPoint");

    QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia) << ";" << ",";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ";" << ",";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "," << ".";
    QTest::newRow("Arabic, whose decimal point is its own")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << "," << ".";
}

// For a spreadsheet the same table is written in the user's regional form, its letters marked
// as UTF-8; a title that holds the separator is quoted.
void TestLawExperiment::csvForASpreadsheet()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(QString, decimalPoint);

    LawExperiment experiment({4, 4, false}, classroomFitness, lesson);
    experiment.run(1000);
    const CsvFormat format = CsvFormat::forSpreadsheet(locale);
    const QStringList header{"Pořadí", "Fitness", "Pozorováno", "Podle zákona", "Podíl; zde",
                             "Podíl \"podle zákona\""};
    const QByteArray csv = lawCsv(experiment, format, header);

    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(u'\n');
    const QString quotedSemicolon = separator == ";" ? "\"Podíl; zde\"" : "Podíl; zde";
    QCOMPARE(lines.front(), QStringList({"Pořadí", "Fitness", "Pozorováno", "Podle zákona",
                                         quotedSemicolon, "\"Podíl \"\"podle zákona\"\"\""})
                                .join(separator));
    const QStringList scriptLines = QString::fromUtf8(lawCsv(experiment)).split(u'\n');
    QCOMPARE(lines.size(), scriptLines.size());
    for (qsizetype line = 1; line < lines.size(); ++line) {
        QString fields = lines[line];
        QCOMPARE(fields.count(separator), line + 1 < lines.size() ? 5 : 0);
        if (separator != ",")
            QVERIFY(!fields.contains(u'.'));
        QCOMPARE(fields.replace(decimalPoint, ".").replace(separator, ","), scriptLines[line]);
    }
}

QTEST_GUILESS_MAIN(TestLawExperiment)
#include "tst_lawexperiment.moc"
