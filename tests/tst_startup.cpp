// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program, started as a user would start it on a machine without a display server.
#include <QProcess>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutDisplayVariables();
    void answersItsCommandLineWithoutADisplay_data();
    void answersItsCommandLineWithoutADisplay();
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
}

// Help, the version and a refused argument are told in a terminal, with no window to open.
void TestStartup::answersItsCommandLineWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(BRINDEL_W_PATH), arguments);
    QVERIFY2(program.waitForFinished(10000), "still running");
    const QString output = QString::fromLocal8Bit(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(says), qPrintable(output));
    QCOMPARE(program.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
