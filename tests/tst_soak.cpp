// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/AppSnapshot.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/ResidentMemory.h"
#include "tests/support/TestRandom.h"

#include <QTest>

// A lecture's worth of clicking and far more: whole cycles of seven presses, boxes closed at
// once. Steps 1 to 3 must show the same in every cycle, and the memory must settle.
namespace {
constexpr int cycles = 1000;
constexpr int settledCycle = 100;
} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void thousandCycles();
};

void TestSoak::thousandCycles()
{
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(1000)};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);

    QList<WindowView> firstSteps;
    qint64 settled = 0;
    qsizetype boxesShown = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (int press = 1; press <= 7; ++press) {
            form.Button3Click();
            // Between two clicks the event loop handles what the step posted (layout and
            // repaint requests); without it they would pile up in the queue.
            QCoreApplication::processEvents();
            if (press > 3)
                continue;
            const WindowView view = visiblePart(viewOf(form));
            if (cycle == 1)
                firstSteps.append(view);
            else if (view != firstSteps[press - 1])
                QFAIL(qPrintable(
                    QString("cycle %1, step %2 differs from cycle 1").arg(cycle).arg(press)));
        }
        // The double would otherwise keep every text it was shown, and grow with the cycles.
        boxesShown += boxes.shown.size();
        boxes.shown.clear();
        if (cycle == settledCycle)
            settled = residentBytes();
    }
    const qint64 final = residentBytes();
    qInfo("resident memory after cycle %d: %lld KiB, after cycle %d: %lld KiB", settledCycle,
          settled / 1024, cycles, final / 1024);
    QVERIFY(settled > 0);
    QVERIFY2(final <= settled * 105 / 100, "resident memory grew by more than 5 %");
    QCOMPARE(boxesShown, cycles * (testedWithoutReplacement() ? 3 : 2));
}

BRINDEL_PROGRAM_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
