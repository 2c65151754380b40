// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/Monkey.h"
#include "tests/support/BrindelTestMain.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <cstdio>

// A user who does everything in every order: presses the button by mouse and keys, answers
// the boxes every way, resizes the window, drags every splitter and pans both charts, changes
// the regional settings between cycles and closes the window, also while a box is open.
//
// BRINDEL_MONKEY_SEED and BRINDEL_MONKEY_ACTIONS choose another walk; a failure prints the seed
// and the actions up to the fault, which BRINDEL_MONKEY_REPLAY="click; key Enter; ..." replays.
namespace {
constexpr quint32 defaultSeed = 20240611;
constexpr int defaultActions = 2000;
} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomWalk();
    void replays_data();
    void replays();
};

void TestMonkey::init()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestMonkey::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TestMonkey::randomWalk()
{
    const QByteArray replay = qgetenv("BRINDEL_MONKEY_REPLAY");
    bool given = false;
    const quint32 seed = qEnvironmentVariableIntValue("BRINDEL_MONKEY_SEED", &given);
    const int actions = qEnvironmentVariableIsSet("BRINDEL_MONKEY_ACTIONS")
                            ? qEnvironmentVariableIntValue("BRINDEL_MONKEY_ACTIONS")
                            : defaultActions;
    std::unique_ptr<Monkey> monkey;
    if (replay.isEmpty()) {
        monkey = std::make_unique<Monkey>(testedProgram(), given ? seed : defaultSeed, actions);
    } else {
        const std::optional<MonkeyScript> script = parseScript(QString::fromUtf8(replay));
        QVERIFY2(script, "BRINDEL_MONKEY_REPLAY holds a line that is no action");
        monkey = std::make_unique<Monkey>(testedProgram(), *script);
    }

    QElapsedTimer clock;
    clock.start();
    monkey->run();
    const double minutes = clock.elapsed() / 60000.0;
    qInfo("Brindel_%s: %lld actions in %d sessions, %.0f actions per minute",
          qPrintable(testedProgram().name), qsizetype(monkey->performed.size()), monkey->sessions,
          monkey->performed.size() / std::max(minutes, 1e-6));
    // Qt Test cuts long messages short; the whole sequence goes to standard error for a replay.
    if (!monkey->fault.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(monkey->fault));
    QVERIFY2(monkey->fault.isEmpty(),
             qPrintable(
                 QStringLiteral("seed %1: %2").arg(given ? seed : defaultSeed).arg(monkey->fault)));
}

void TestMonkey::replays_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("whole cycle by mouse and keys")
        << "click; key Enter; key Space; click; ok; key Escape; key Enter; click; key Enter; "
           "key Space; click";
    // The second box opens before the main window is active again; it must still belong to it.
    QTest::newRow("close while the second box is open") << "click; click; click; click; ok; close";
    QTest::newRow("close while the first box is open") << "click; click; click; click; close";
    QTest::newRow("Arabic regional settings")
        << "locale ar_EG; click; click; click; click; ok; ok; ok; click; click";
    QTest::newRow("chart in a narrow window") << "click; click; resize 386x469";
    QTest::newRow("chart squeezed by a splitter") << "click; click; drag Splitter2 min";
    QTest::newRow("table area moved while hidden") << "drag Splitter3 max; click";
}

void TestMonkey::replays()
{
    QFETCH(QString, script);

    const std::optional<MonkeyScript> actions = parseScript(script);
    QVERIFY(actions);
    Monkey monkey(testedProgram(), *actions);
    monkey.run();
    QVERIFY2(monkey.fault.isEmpty(), qPrintable(monkey.fault));
}

BRINDEL_PROGRAM_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
