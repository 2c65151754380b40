// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containers/TMyRealVect.h"
#include "objective/TObjectiveFunction.h"
#include "tests/support/ScriptedDialogBoxes.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

namespace {
TMyRealVect vectorOf(const std::vector<double>& values)
{
    TMyRealVect vector(0, 0.0, "VectPom", nullptr);
    for (double value : values)
        vector.AddListItem(value);
    return vector;
}
} // namespace

class TestObjective : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void griewankRoundsOnce_data();
    void griewankRoundsOnce();
    void emptyVectorScoresZeroSilently();
};

void TestObjective::evaluate_data()
{
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<int>("functionNo");
    QTest::addColumn<double>("expected");

    const std::vector<double> p{3, 4};
    QTest::newRow("sphere (3,4)") << p << 0 << 25.0;
    QTest::newRow("Rosenbrock (3,4)") << p << 1 << 2504.0;
    QTest::newRow("Griewank (3,4)")
        << p << 2 << 1.00625 - std::cos(3.0) * std::cos(4.0 / std::sqrt(2.0));
    QTest::newRow("Rastrigin (3,4)") << p << 3 << 25.0;
    QTest::newRow("x sqrt|x| (3,4)") << p << 4 << 3.0 * std::sqrt(3.0) + 8.0;
    QTest::newRow("sum (3,4)") << p << 5 << 7.0;
    QTest::newRow("Griewank at 0") << std::vector<double>{0, 0} << 2 << 0.0;
    QTest::newRow("Rosenbrock at (1,1,1)") << std::vector<double>{1, 1, 1} << 1 << 0.0;
    QTest::newRow("Rosenbrock of one element") << std::vector<double>{5} << 1 << 0.0;
    QTest::newRow("negative x sqrt|x|") << std::vector<double>{-2} << 4 << -2.0 * std::sqrt(2.0);
    QTest::newRow("function 6 is none") << p << 6 << 0.0;
    QTest::newRow("function -1 is none") << p << -1 << 0.0;
    QTest::newRow("sum of a population row") << std::vector<double>{9, 3} << 5 << 12.0;
}

void TestObjective::evaluate()
{
    QFETCH(std::vector<double>, x);
    QFETCH(int, functionNo);
    QFETCH(double, expected);

    const double value = TObjectiveFunction().Evaluate(vectorOf(x), functionNo);
    QVERIFY2(std::fabs(value - expected) <= 1e-12,
             qPrintable(
                 QString("got %1, expected %2").arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

// Griewank's sum of squares and product are combined in extended precision and rounded once.
// At these points that gives the double nearest the true value, one unit in the last place
// from what rounding sum − product and then + 1 to 64 bits each gives.
void TestObjective::griewankRoundsOnce_data()
{
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<double>("expected");

    // 1 + 9/4000 − cos 3 = 1.99224249660044545727…; rounding twice gives 0x1.fe039ab099ad8p+0.
    QTest::newRow("x = 3") << std::vector<double>{3} << 0x1.fe039ab099ad9p+0;
    // 1 + 25/4000 − cos 5 = 0.72258781453677373553…; rounding twice gives 0x1.71f707afd8dc6p-1.
    QTest::newRow("x = 5") << std::vector<double>{5} << 0x1.71f707afd8dc7p-1;
}

void TestObjective::griewankRoundsOnce()
{
    if constexpr (std::numeric_limits<long double>::digits <= std::numeric_limits<double>::digits)
        QSKIP("long double is no wider than double here, so both ways round alike");
    QFETCH(std::vector<double>, x);
    QFETCH(double, expected);

    const double value = TObjectiveFunction().Evaluate(vectorOf(x), 2);
    QVERIFY2(value == expected, // bit for bit: QCOMPARE of doubles would forgive the last place
             qPrintable(QString("got %1, expected %2").arg(value, 0, 'a').arg(expected, 0, 'a')));
}

void TestObjective::emptyVectorScoresZeroSilently()
{
    ScriptedDialogBoxes boxes; // no box at all
    ScopedDialogBoxes routed(boxes);
    const TMyRealVect empty = vectorOf({});
    for (int functionNo = 0; functionNo <= 5; ++functionNo)
        QCOMPARE(TObjectiveFunction().Evaluate(empty, functionNo), 0.0);
    QVERIFY_BOXES_AS_SCRIPTED(boxes);
}

QTEST_GUILESS_MAIN(TestObjective)
#include "tst_objective.moc"
