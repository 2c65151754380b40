#include "ScriptedDialogBoxes.h"
#include "TMyRealVect.h"
#include "TObjectiveFunction.h"

#include <QTest>
#include <cmath>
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
