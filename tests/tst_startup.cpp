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
};

void TestStartup::startsWithoutDisplayVariables()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // On Linux these name the display server; without them the program must still start when
    // the platform comes from its command line.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    QProcess program;
    program.setProcessEnvironment(environment);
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

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
