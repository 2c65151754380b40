#include "BrindelTestMain.h"
#include "Monkey.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

// A user who does everything in every order: presses the button by mouse and keys, answers
// the boxes every way, resizes the window, drags every splitter and pans both charts, changes
// the regional settings between cycles and closes the window, also while a box is open.
//
// BRINDEL_MONKEY_SEED and BRINDEL_MONKEY_ACTIONS choose another walk; a failure prints the seed
// and the actions up to the fault, which BRINDEL_MONKEY_REPLAY="click; key Enter; ..." replays.
namespace {
constexpr quint32 defaultSeed = 20240611;
constexpr int defaultActions = 2000;

QString knownFaultName(KnownFault fault)
{
    switch (fault) {
    case KnownFault::ChartSqueezed:
        return QStringLiteral("chart squeezed");
    case KnownFault::AreaSqueezed:
        return QStringLiteral("area squeezed by a small window");
    case KnownFault::Splitter3Active:
        return QStringLiteral("Splitter3 active");
    }
    return {};
}

const QList<KnownFault> allKnownFaults{KnownFault::ChartSqueezed, KnownFault::AreaSqueezed,
                                       KnownFault::Splitter3Active};
} // namespace

Q_DECLARE_METATYPE(KnownFault)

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
        monkey = std::make_unique<Monkey>(TestedProgram(), given ? seed : defaultSeed, actions);
    } else {
        const std::optional<MonkeyScript> script = parseScript(QString::fromUtf8(replay));
        QVERIFY2(script, "BRINDEL_MONKEY_REPLAY holds a line that is no action");
        monkey = std::make_unique<Monkey>(TestedProgram(), *script);
    }
    monkey->tolerated = allKnownFaults;

    QElapsedTimer clock;
    clock.start();
    monkey->run();
    const double minutes = clock.elapsed() / 60000.0;
    qInfo("Brindel_%s: %lld actions in %d sessions, %.0f actions per minute",
          qPrintable(TestedProgram().name), qsizetype(monkey->performed.size()), monkey->sessions,
          monkey->performed.size() / std::max(minutes, 1e-6));
    for (auto known = monkey->known.begin(); known != monkey->known.end(); ++known)
        qInfo("known fault, %s: %s", qPrintable(knownFaultName(known.key())),
              qPrintable(known.value()));
    QVERIFY2(monkey->fault.isEmpty(),
             qPrintable(
                 QStringLiteral("seed %1: %2").arg(given ? seed : defaultSeed).arg(monkey->fault)));
}

void TestMonkey::replays_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<KnownFault>>("showsKnown");

    using Faults = QList<KnownFault>;
    QTest::newRow("whole cycle by mouse and keys")
        << "click; key Enter; key Space; click; ok; key Escape; key Enter; click; key Enter; "
           "key Space; click"
        << Faults{KnownFault::Splitter3Active};
    // The second box opens before the main window is active again; it must still belong to it.
    QTest::newRow("close while the second box is open")
        << "click; click; click; click; ok; close" << Faults{KnownFault::Splitter3Active};
    QTest::newRow("close while the first box is open")
        << "click; click; click; click; close" << Faults{KnownFault::Splitter3Active};
    QTest::newRow("Arabic regional settings")
        << "locale ar_EG; click; click; click; click; ok; ok; ok; click; click"
        << Faults{KnownFault::Splitter3Active};
    QTest::newRow("chart in a narrow window")
        << "click; click; resize 386x469"
        << Faults{KnownFault::ChartSqueezed, KnownFault::AreaSqueezed, KnownFault::Splitter3Active};
    QTest::newRow("chart squeezed by a splitter")
        << "click; click; drag Splitter2 min"
        << Faults{KnownFault::ChartSqueezed, KnownFault::Splitter3Active};
    QTest::newRow("table area moved while hidden")
        << "drag Splitter3 max; click" << Faults{KnownFault::Splitter3Active};
}

void TestMonkey::replays()
{
    QFETCH(QString, script);
    QFETCH(QList<KnownFault>, showsKnown);

    const std::optional<MonkeyScript> actions = parseScript(script);
    QVERIFY(actions);
    Monkey monkey(TestedProgram(), *actions);
    monkey.tolerated = allKnownFaults;
    monkey.run();
    QVERIFY2(monkey.fault.isEmpty(), qPrintable(monkey.fault));
    for (KnownFault fault : showsKnown) {
        QEXPECT_FAIL("", qPrintable(knownFaultName(fault) + " is a known fault of the layout"),
                     Continue);
        QVERIFY2(!monkey.known.contains(fault), qPrintable(monkey.known.value(fault)));
    }
}

BRINDEL_PROGRAM_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
