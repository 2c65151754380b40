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
    QTest::newRow("law without a file")
        << QStringList{"--law", "1000"} << 2 << "--law N and --csv FILE go together";
    QTest::newRow("file without the law")
        << QStringList{"--csv", "law.csv"} << 2 << "--law N and --csv FILE go together";
    QTest::newRow("too few cycles") << QStringList{"--law", "99", "--csv", "law.csv"} << 2
                                    << "--law takes a whole number from 100 to 1000000, not \"99\"";
    QTest::newRow("too many cycles")
        << QStringList{"--law", "1000001", "--csv", "law.csv"} << 2 << "not \"1000001\"";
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
    QTest::addColumn<QByteArray>("bestExpected");

    // The best individual's expected copies in 1000 cycles: 1000 × 0.9375 without replacement,
    // 1000 × 4 × 1695/4096 with it.
    QTest::newRow("Brindel_w") << QStringLiteral(BRINDEL_W_PATH) << QByteArray("937.500000");
    QTest::newRow("Brindel_r") << QStringLiteral(BRINDEL_R_PATH) << QByteArray("1655.273438");
}

// --law counts with no display; the same lesson writes the same file, another lesson another.
void TestStartup::countsTheLawIntoAFile()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, bestExpected);
    QTemporaryDir folder;
    const auto count = [&](const QString& seed, const QString& name) {
        const QString file = folder.filePath(name);
        const Ended ended =
            run(program, {QStringLiteral("--law"), QStringLiteral("1000"), QStringLiteral("--seed"),
                          seed, QStringLiteral("--csv"), file});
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
