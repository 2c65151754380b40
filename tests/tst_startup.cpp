// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, started as a user would start it on a machine without a display server.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutDisplayVariables();
    void answersItsCommandLineWithoutADisplay_data();
    void answersItsCommandLineWithoutADisplay();
    void countsTheLawIntoAFile_data();
    void countsTheLawIntoAFile();
    void writesThePressureIntoAFile();
    void saysWhenTheFileCannotBeWritten();
};

namespace {
// On Linux these name the display server and the platform; without them the program has no
// display to reach.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    return environment;
}

struct Ended
{
    int exitCode = -1;
    QString output;
};

// Runs the program with no display and waits for it to end.
Ended run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}
} // namespace

void TestStartup::startsWithoutDisplayVariables()
{
    // The platform comes from Qt's own option on the command line, which the program's options
    // pass over.
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(BRINDEL_W_PATH),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    // A program that refuses to start ends at once; this one runs its event loop until closed.
    const bool ended = program.waitForFinished(3000);
    const QString output = QString::fromLocal8Bit(program.readAll());
    QVERIFY2(!ended,
             qPrintable(QStringLiteral("ended with %1: %2").arg(program.exitCode()).arg(output)));
    program.kill();
    program.waitForFinished();
}

void TestStartup::answersItsCommandLineWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "--seed <N>";
    QTest::newRow("help, short") << QStringList{"-h"} << 0 << "--language <cs|en>";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Brindel_w 1.0.0";
    QTest::newRow("seed not a number")
        << QStringList{"--seed", "x"} << 2 << "--seed takes a whole number from 0 to 4294967295";
    QTest::newRow("seed too large")
        << QStringList{"--seed=4294967296"} << 2 << "not \"4294967296\"";
    QTest::newRow("scale too large")
        << QStringList{"--scale", "3.5"} << 2 << "--scale takes a number from 1 to 3";
    QTest::newRow("unknown language")
        << QStringList{"--language", "de"} << 2 << "--language takes cs or en";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "Unknown option 'colour'";
    QTest::newRow("value missing") << QStringList{"--seed"} << 2 << "Missing value after '--seed'";
    QTest::newRow("stray argument") << QStringList{"lesson"} << 2 << "Unexpected argument: lesson";
    QTest::newRow("help tells the law") << QStringList{"--help"} << 0 << "--law <N>";
    QTest::newRow("help tells the pressure") << QStringList{"--help"} << 0 << "--pressure";
    const QString together = "--law N or --pressure, and --csv FILE, go together";
    QTest::newRow("law without a file") << QStringList{"--law", "1000"} << 2 << together;
    QTest::newRow("pressure without a file") << QStringList{"--pressure"} << 2 << together;
    QTest::newRow("file without the law") << QStringList{"--csv", "law.csv"} << 2 << together;
    QTest::newRow("law and pressure at once")
        << QStringList{"--law", "1000", "--pressure", "--csv", "law.csv"} << 2
        << "give one of them";
    QTest::newRow("too few cycles") << QStringList{"--law", "99", "--csv", "law.csv"} << 2
                                    << "--law takes a whole number from 100 to 1000000, not \"99\"";
    QTest::newRow("too many cycles")
        << QStringList{"--law", "1000001", "--csv", "law.csv"} << 2 << "not \"1000001\"";
    const QStringList law{"--law", "1000", "--csv", "law.csv"};
    QTest::newRow("tournament of none") << law + QStringList{"--tournament-size", "0"} << 2
                                        << "--tournament-size takes a whole number from 1 to 8, "
                                           "not \"0\"";
    QTest::newRow("tournament of nine")
        << law + QStringList{"--tournament-size", "9"} << 2 << "not \"9\"";
    QTest::newRow("pool of none") << law + QStringList{"--pool", "0"} << 2
                                  << "--pool takes a whole number from 1 to 8, not \"0\"";
    QTest::newRow("pressure's pool of nine")
        << QStringList{"--pressure", "--pool", "9", "--csv", "p.csv"} << 2 << "not \"9\"";
    QTest::newRow("pool as a word") << law + QStringList{"--pool", "four"} << 2
                                    << "not \"four\"";
    QTest::newRow("tournament size without the law")
        << QStringList{"--tournament-size", "3"} << 2 << "--tournament-size goes with --law";
    QTest::newRow("pool alone") << QStringList{"--pool", "3"} << 2
                                << "--pool goes with --law or --pressure";
}

// Help, the version and a refused argument are told in a terminal, with no window to open.
void TestStartup::answersItsCommandLineWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    const Ended ended = run(QStringLiteral(BRINDEL_W_PATH), arguments);
    QVERIFY2(ended.output.contains(says), qPrintable(ended.output));
    QCOMPARE(ended.exitCode, exitCode);
}

void TestStartup::countsTheLawIntoAFile_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QByteArray>("bestExpected");

    // The best individual's expected copies in 1000 cycles: 1000 × 0.9375 without replacement,
    // 1000 × 4 × 1695/4096 with it; with two tournaments of eight with replacement
    // 1000 × 2 × (1 − (7/8)⁸); with a tournament of one, 1000 × 3/8 of each pool of three.
    QTest::newRow("Brindel_w") << QStringLiteral(BRINDEL_W_PATH) << QStringList()
                               << QByteArray("937.500000");
    QTest::newRow("Brindel_r") << QStringLiteral(BRINDEL_R_PATH) << QStringList()
                               << QByteArray("1655.273438");
    QTest::newRow("Brindel_r, two tournaments of eight")
        << QStringLiteral(BRINDEL_R_PATH) << QStringList{"--tournament-size", "8", "--pool", "2"}
        << QByteArray("1312.782168");
    QTest::newRow("Brindel_w, three tournaments of one")
        << QStringLiteral(BRINDEL_W_PATH) << QStringList{"--tournament-size", "1", "--pool", "3"}
        << QByteArray("375.000000");
}

// --law counts with no display; the same lesson writes the same file, another lesson another.
void TestStartup::countsTheLawIntoAFile()
{
    QFETCH(QString, program);
    QFETCH(QStringList, sizes);
    QFETCH(QByteArray, bestExpected);
    QTemporaryDir folder;
    const auto count = [&](const QString& seed, const QString& name) {
        const QString file = folder.filePath(name);
        const Ended ended =
            run(program, QStringList{QStringLiteral("--law"), QStringLiteral("1000"),
                                     QStringLiteral("--seed"), seed, QStringLiteral("--csv"), file} +
                             sizes);
        QFile written(file);
        return std::pair{ended,
                         written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray()};
    };
    const auto [first, table] = count(QStringLiteral("11"), QStringLiteral("first.csv"));
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.output.contains(QStringLiteral("1000 cycles of lesson 11")),
             qPrintable(first.output));
    const QList<QByteArray> lines = table.trimmed().split('\n');
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QByteArray("rank,fitness,observed,expected,observed_share,expected_share"));
    QVERIFY2(lines[1].startsWith("1,4,"), lines[1].constData());
    QCOMPARE(lines[1].split(',')[3], bestExpected);

    QCOMPARE(count(QStringLiteral("11"), QStringLiteral("again.csv")).second, table);
    QVERIFY(count(QStringLiteral("12"), QStringLiteral("other.csv")).second != table);
}

// --pressure writes, with no display, a row for each rule and tournament size: with
// replacement for a pool of two, k = 8 gives the best 2 × (1 − (7/8)⁸) copies.
void TestStartup::writesThePressureIntoAFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pressure.csv"));
    const Ended ended = run(QStringLiteral(BRINDEL_R_PATH),
                            {QStringLiteral("--pressure"), QStringLiteral("--pool"),
                             QStringLiteral("2"), QStringLiteral("--csv"), file});
    QCOMPARE(ended.exitCode, 0);
    QVERIFY2(ended.output.contains(QStringLiteral("for a pool of 2")), qPrintable(ended.output));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[0], QByteArray("rule,k,best_copies,best_never,distinct,pool_mean,intensity,"
                                  "diversity_loss"));
    QVERIFY2(lines[8].startsWith("with,8,1.31278216839,"), lines[8].constData());
    QVERIFY2(lines[16].startsWith("without,8,"), lines[16].constData());
}

// A file that cannot be written is told, with a status that is not success, and no file is
// left half written.
void TestStartup::saysWhenTheFileCannotBeWritten()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("missing/law.csv"));
    const Ended ended =
        run(QStringLiteral(BRINDEL_W_PATH),
            {QStringLiteral("--law"), QStringLiteral("100"), QStringLiteral("--csv"), file});
    QCOMPARE(ended.exitCode, 1);
    QVERIFY2(ended.output.contains(QStringLiteral("cannot write ") + file),
             qPrintable(ended.output));
    QVERIFY(!QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
