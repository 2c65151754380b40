// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LawWindow.h"
#include "app/Transcript.h"
#include "tests/AppSnapshot.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>

#include <QTest>

namespace {

// The lines a table gives in the transcript, read off the table as a user reads it.
QStringList tableLines(const QString& name, const TableView& table)
{
    QStringList lines{name + QStringLiteral(" columns: ") +
                      table.columnNames.join(QStringLiteral(" | "))};
    for (qsizetype row = 0; row < table.rowNames.size(); ++row)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(name, table.rowNames[row], table.cells[row].join(QStringLiteral(" | ")));
    return lines;
}

QStringList chartLines(const QString& name, const ChartView& chart)
{
    QStringList heights;
    for (const double height : chart.heights)
        heights << QString::number(height);
    return {name + QStringLiteral(": ") + chart.caption,
            name + QStringLiteral(" bars: ") + heights.join(QLatin1Char(' '))};
}

// What the transcript must say of the window: every visible text, table and chart, nothing of
// the hidden areas.
QStringList expectedLines(const TfrmTable& window)
{
    const WindowView view = visiblePart(viewOf(window));
    const TfrmTable::Place place = window.place();
    QStringList lines{QStringLiteral("cycle %1, step %2").arg(place.cycle).arg(place.lastStep),
                      QStringLiteral("description: ") + view.description,
                      QStringLiteral("button: ") + view.caption};
    if (view.tableArea) {
        lines << tableLines(QStringLiteral("table 1"), view.table1View);
        if (view.table2)
            lines << tableLines(QStringLiteral("table 2"), view.table2View);
    }
    if (view.chartArea) {
        lines << chartLines(QStringLiteral("chart 1"), view.chart1View);
        if (view.chart2)
            lines << chartLines(QStringLiteral("chart 2"), view.chart2View);
    }
    return lines;
}

QStringList linesWritten(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestTranscript : public QObject
{
    Q_OBJECT

private slots:
    void followsTheWindowAndItsBoxes();
    void tellsWhatTheLawWindowCounted();
};

// Two cycles and a step back: after each key the transcript holds the boxes that key opened, in
// order, then what the window shows; the boxes still open beneath it.
void TestTranscript::followsTheWindowAndItsBoxes()
{
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes answered(boxes);
    TfrmTable window(testedProgram(), {}, nullptr, 7);
    window.show();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("transcript.txt"));
    std::FILE* output = std::fopen(QFile::encodeName(file).constData(), "w");
    QVERIFY(output);
    {
        Transcript transcript(window, output);
        transcript.writeWindow();
        QStringList expected = expectedLines(window);
        for (int press = 1; press <= 14; ++press) {
            const qsizetype boxesBefore = boxes.shown.size();
            if (press == 10)
                window.stepBack();
            else
                window.Button3Click();
            for (qsizetype box = boxesBefore; box < boxes.shown.size(); ++box)
                expected << QStringLiteral("box: ") +
                                QString(boxes.shown[box])
                                    .replace(QRegularExpression("\r\n|\r|\n"), "\\n");
            expected << expectedLines(window);
            QCOMPARE(linesWritten(file), expected);
        }
        QVERIFY(boxes.shown.size() >= 4);
    }
    // Gone, the transcript writes nothing more and gives the boxes back to those beneath it:
    // the next cycle's step 4 opens its boxes there.
    const qsizetype written = linesWritten(file).size();
    const qsizetype boxesBefore = boxes.shown.size();
    while (window.place().lastStep != 4)
        window.Button3Click();
    QVERIFY(boxes.shown.size() > boxesBefore);
    QCOMPARE(linesWritten(file).size(), written);
    std::fclose(output);
}

// A run of the law window ends with its counts and the line on their fit, as the window shows
// them.
void TestTranscript::tellsWhatTheLawWindowCounted()
{
    TfrmTable window(testedProgram(), {}, nullptr, 7);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("transcript.txt"));
    std::FILE* output = std::fopen(QFile::encodeName(file).constData(), "w");
    QVERIFY(output);
    Transcript transcript(window, output);
    window.showLaw();
    auto* law = window.findChild<LawWindow*>();
    QVERIFY(law);
    law->findChild<QSpinBox*>(QStringLiteral("cycles"))->setValue(200);
    QSignalSpy finished(law, &LawWindow::finished);
    law->start();
    QVERIFY(finished.wait());

    QStringList copies;
    long long pool = 0;
    for (const long long count : law->experiment().observedCopies()) {
        copies << QString::number(count);
        pool += count;
    }
    QCOMPARE(pool, 200 * law->experiment().poolSize());
    QCOMPARE(linesWritten(file),
             QStringList({QStringLiteral("law: 200 cycles, copies by rank ") + copies.join(' '),
                          QStringLiteral("law: ") +
                              law->findChild<QLabel*>(QStringLiteral("fit"))->text()}));
    std::fclose(output);
}

BRINDEL_PROGRAM_TEST_MAIN(TestTranscript)
#include "tst_transcript.moc"
