// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The law's count run in slices on the event loop, timed by a clock the test drives: a machine
// that counts slowly, a window that takes long to show its progress or its results, a user who
// clicks Cancel in the middle of a slice.
#include "app/law/LawRunner.h"
#include "demo/DemoSteps.h"
#include "tests/support/ComponentTestMain.h"

#include <QEventLoop>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {
constexpr std::uint64_t lesson = 5;

// A clock that moves as the count counts, as far as `perBatch` ms for every 500 cycles on the
// machine imagined, and as the window shows something, as far as showing takes.
// A user may click Cancel at `clickAt`: the click waits in the event queue until the count lets
// the event loop run, as a click does.
struct FakeClock
{
    long long now = 0;
    long long perBatch = 0;
    LawRunner* runner = nullptr;
    long long cyclesSeen = 0;
    long long clickAt = -1;
    long long clickedAt = -1;

    LawRunner::Clock reader()
    {
        return [this] {
            const long long cycles = runner ? runner->experiment().cycles() : 0;
            // A new count starts from none.
            now += std::max(cycles - cyclesSeen, 0LL) * perBatch / 500;
            cyclesSeen = cycles;
            if (clickAt >= 0 && clickedAt < 0 && now >= clickAt) {
                clickedAt = now;
                QMetaObject::invokeMethod(runner, &LawRunner::cancel, Qt::QueuedConnection);
            }
            return now;
        };
    }
};

struct Run
{
    QList<long long> progressAt;
    QList<long long> resultsAt;
    long long finishedAt = -1;
    bool cancelled = false;
};

// Runs `cycles` cycles with the window taking `showing` ms to show the progress and `results`
// ms to show the results.
Run counted(FakeClock& clock, long long cycles, long long showing, long long results)
{
    QWidget window;
    LawRunner runner(window, demoTournamentRules(TournamentSelect_r()), demoSortedFitness(),
                     lesson, clock.reader(), SliceTimer::Pace::Immediately);
    clock.runner = &runner;
    Run run;
    QObject::connect(&runner, &LawRunner::progressed, [&] {
        run.progressAt << clock.now;
        clock.now += showing;
    });
    QObject::connect(&runner, &LawRunner::resultsDue, [&] {
        run.resultsAt << clock.now;
        clock.now += results;
    });
    QEventLoop untilFinished;
    QObject::connect(&runner, &LawRunner::finished, [&](bool cancelled) {
        run.finishedAt = clock.now;
        run.cancelled = cancelled;
        untilFinished.quit();
    });
    runner.start(cycles);
    untilFinished.exec();
    return run;
}

long long longestGap(const QList<long long>& times)
{
    long long longest = 0;
    for (qsizetype i = 1; i < times.size(); ++i)
        longest = std::max(longest, times[i] - times[i - 1]);
    return longest;
}
// Machines that count 500 cycles in `perBatch` ms, and windows that show their progress in
// `showing` ms.
void addMachines()
{
    QTest::addColumn<long long>("perBatch");
    QTest::addColumn<long long>("showing");
    QTest::newRow("a quick desktop") << 1LL << 2LL;
    QTest::newRow("a slow machine") << 9LL << 2LL;
    QTest::newRow("a page, 15 ms frames") << 2LL << 15LL;
    QTest::newRow("a page, 45 ms frames") << 2LL << 45LL;
}
} // namespace

class TestLawRunner : public QObject
{
    Q_OBJECT

private slots:
    void progressShowsTenTimesASecond_data() { addMachines(); }
    void progressShowsTenTimesASecond();
    void resultsShowSeldomWhereShowingThemIsSlow();
    void cancelInTheMiddleOfASliceStopsWithinATenthOfASecond_data() { addMachines(); }
    void cancelInTheMiddleOfASliceStopsWithinATenthOfASecond();
    void aRunCountsWhatTheLessonDraws();
    void slicesLeaveProgressTenTimesASecond_data();
    void slicesLeaveProgressTenTimesASecond();
    void oneSlowFrameDoesNotShortenEverySlice_data();
    void oneSlowFrameDoesNotShortenEverySlice();
    void resultsShowMoreSeldomWhereShowingIsSlow_data();
    void resultsShowMoreSeldomWhereShowingIsSlow();
};


// Whatever the machine and the window take, the progress shows at least ten times a second,
// the time it takes to show included, and the count runs to its end.
void TestLawRunner::progressShowsTenTimesASecond()
{
    QFETCH(long long, perBatch);
    QFETCH(long long, showing);
    FakeClock clock{0, perBatch};
    const Run run = counted(clock, 200000, showing, 3);
    QVERIFY(!run.cancelled);
    QVERIFY(run.progressAt.size() > 5);
    QVERIFY2(longestGap(run.progressAt) <= LawPacing::periodMilliseconds,
             qPrintable(QString::number(longestGap(run.progressAt))));
}

// Results that take 80 ms to show are shown at most once in ten times that, so that showing
// them takes no more than a tenth of the run.
void TestLawRunner::resultsShowSeldomWhereShowingThemIsSlow()
{
    FakeClock clock{0, 2};
    const Run run = counted(clock, 500000, 2, 80);
    QVERIFY(run.resultsAt.size() >= 2);
    for (qsizetype i = 1; i < run.resultsAt.size(); ++i)
        QVERIFY2(run.resultsAt[i] - run.resultsAt[i - 1] >= 10 * 80,
                 qPrintable(QString::number(run.resultsAt[i] - run.resultsAt[i - 1])));
}

void TestLawRunner::cancelInTheMiddleOfASliceStopsWithinATenthOfASecond()
{
    QFETCH(long long, perBatch);
    QFETCH(long long, showing);
    FakeClock clock{0, perBatch};
    clock.clickAt = 1234;
    const Run run = counted(clock, 1000000, showing, 3);
    QVERIFY(run.cancelled);
    QVERIFY(clock.clickedAt >= clock.clickAt);
    QVERIFY2(run.finishedAt - clock.clickedAt <= LawPacing::periodMilliseconds,
             qPrintable(QString::number(run.finishedAt - clock.clickedAt)));
}

// However the slices fall, the cycles counted are the lesson's, as one count of them all.
void TestLawRunner::aRunCountsWhatTheLessonDraws()
{
    QWidget window;
    FakeClock clock{0, 7};
    const TournamentRules rules = demoTournamentRules(TournamentSelect_r());
    LawRunner runner(window, rules, demoSortedFitness(), lesson, clock.reader(),
                     SliceTimer::Pace::Immediately);
    clock.runner = &runner;
    bool finished = false;
    QObject::connect(&runner, &LawRunner::finished, [&] { finished = true; });
    runner.start(30000);
    QTRY_VERIFY(finished);
    LawExperiment whole(rules, demoSortedFitness(), lesson);
    whole.run(30000);
    QCOMPARE(runner.experiment().observedCopies(), whole.observedCopies());
    QCOMPARE(runner.cyclesWanted(), 30000LL);
}

void TestLawRunner::slicesLeaveProgressTenTimesASecond_data()
{
    QTest::addColumn<long long>("showing");
    QTest::addColumn<long long>("slice");
    QTest::newRow("nothing shown yet") << 0LL << 30LL;
    QTest::newRow("a desktop") << 2LL << 30LL;
    QTest::newRow("a page, 5 ms frames") << 5LL << 45LL;
    QTest::newRow("a page, 15 ms frames") << 15LL << 85LL;
    QTest::newRow("a page, 20 ms frames") << 20LL << 80LL;
    QTest::newRow("a page, 45 ms frames") << 45LL << 55LL;
    QTest::newRow("frames too slow for ten a second") << 90LL << 30LL;
}

void TestLawRunner::slicesLeaveProgressTenTimesASecond()
{
    QFETCH(long long, showing);
    QFETCH(long long, slice);
    QCOMPARE(LawPacing::sliceLength(showing), slice);
    if (showing <= LawPacing::periodMilliseconds - LawPacing::sliceMilliseconds)
        QVERIFY(slice + showing <= LawPacing::periodMilliseconds);
}

void TestLawRunner::oneSlowFrameDoesNotShortenEverySlice_data()
{
    QTest::addColumn<QList<long long>>("frames");
    QTest::addColumn<long long>("slice");
    QTest::newRow("no frame yet") << QList<long long>{} << 30LL;
    QTest::newRow("a page, steady 30 ms frames") << QList<long long>{30, 30, 30} << 70LL;
    QTest::newRow("one 60 ms frame among them") << QList<long long>{30, 60, 30, 30} << 63LL;
}

// The slices follow what the frames take over the run; the slowest frame alone would make
// every later slice short.
void TestLawRunner::oneSlowFrameDoesNotShortenEverySlice()
{
    QFETCH(QList<long long>, frames);
    QFETCH(long long, slice);
    LawPacing::ShowingCost cost;
    for (const long long frame : frames)
        cost.add(frame);
    QCOMPARE(LawPacing::sliceLength(cost.mean()), slice);
}

void TestLawRunner::resultsShowMoreSeldomWhereShowingIsSlow_data()
{
    QTest::addColumn<long long>("sinceShown");
    QTest::addColumn<long long>("resultsCost");
    QTest::addColumn<long long>("showing");
    QTest::addColumn<bool>("due");
    QTest::newRow("a desktop, a quarter second on") << 250LL << 0LL << 2LL << true;
    QTest::newRow("a desktop, sooner") << 249LL << 0LL << 2LL << false;
    QTest::newRow("a page, 45 ms frames, none shown yet") << 300LL << 0LL << 45LL << false;
    QTest::newRow("a page, ten frames on") << 450LL << 0LL << 45LL << true;
    QTest::newRow("a page, results took 80 ms") << 700LL << 80LL << 45LL << false;
    QTest::newRow("a page, ten times that on") << 800LL << 80LL << 45LL << true;
}

void TestLawRunner::resultsShowMoreSeldomWhereShowingIsSlow()
{
    QFETCH(long long, sinceShown);
    QFETCH(long long, resultsCost);
    QFETCH(long long, showing);
    QFETCH(bool, due);
    QCOMPARE(LawPacing::resultsDue(sinceShown, resultsCost, showing), due);
}

BRINDEL_COMPONENT_TEST_MAIN(TestLawRunner)
#include "tst_lawrunner.moc"
