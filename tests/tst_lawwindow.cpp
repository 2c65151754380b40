// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The law window of both programs, opened and driven as a user does: the key L, the number of
// cycles, Run, Cancel, Escape, and saving the table and the picture.
#include "app/law/LawWindow.h"
#include "app/TfrmTable.h"
#include "app/Zoom.h"
#include "demo/DemoSteps.h"
#include "demo/law/SelectionPressure.h"
#include "components/chart/TRChart.h"
#include "components/text/DecimalText.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/Controls.h"
#include "tests/support/OffscreenScreen.h"

#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr std::uint64_t lesson = 31;

QString cell(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// The law window of a main window, opened with its key.
LawWindow& openedWithItsKey(TfrmTable& form)
{
    showActive(form);
    pressKeys(form, QKeySequence(Qt::Key_L));
    auto* law = form.findChild<LawWindow*>();
    if (!law)
        qFatal("L opened no law window");
    return *law;
}

void runCycles(LawWindow& law, int cycles)
{
    law.parts().cyclesBox->setValue(cycles);
    QTest::mouseClick(law.parts().startButton, Qt::LeftButton);
}
} // namespace

class TestLawWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsTheLawBeforeARun();
    void runShowsTheCountsBesideTheLaw();
    void cancelStopsTheCount();
    void escapeCancelsThenCloses();
    void savesTheTableAndThePicture();
    void saysWhenAFileCannotBeSaved();
    void countsTheTournamentsChosen_data();
    void countsTheTournamentsChosen();
    void pressureOfEverySizeMarksTheOneChosen();
    void fitsTheScreenWithEveryRankInSight_data();
    void fitsTheScreenWithEveryRankInSight();
};

void TestLawWindow::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

// Before any cycle: the exact shares, the exact figures of both rules, no count.
void TestLawWindow::showsTheLawBeforeARun()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    const LawWindow::Parts parts = law.parts();
    QVERIFY(law.isVisible());
    QVERIFY(!law.running());
    QCOMPARE(cell(parts.countsTable, 0, 0), QString("4"));
    QCOMPARE(cell(parts.countsTable, 0, 1), QString());
    QCOMPARE(cell(parts.countsTable, 0, 4),
             testedWithoutReplacement() ? QString("23,44 %") : QString("41,38 %"));
    // Exact without replacement, then with it, in both programs.
    QCOMPARE(cell(parts.figuresTable, 0, 1), QString("0,9375"));
    QCOMPARE(cell(parts.figuresTable, 0, 2), QString("1,65527"));
    QCOMPARE(cell(parts.figuresTable, 1, 1), QString("0,0625"));
    QCOMPARE(cell(parts.figuresTable, 2, 2), QString("2,66102"));
    QCOMPARE(cell(parts.figuresTable, 0, 0), QString());
    QVERIFY(!parts.saveTableButton->isEnabled());
    // The chart shows the law's bar beside an empty observed one for every rank.
    QCOMPARE(parts.chart->items().size(), 16);
}

// A run counts the lesson's cycles as the experiment does, and shows them with the law.
void TestLawWindow::runShowsTheCountsBesideTheLaw()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    const LawWindow::Parts parts = law.parts();
    runCycles(law, 3000);
    QTRY_VERIFY(!law.running());

    LawExperiment expected(demoTournamentRules(testedProgram()), demoSortedFitness(), lesson);
    expected.run(3000);
    QCOMPARE(law.experiment().observedCopies(), expected.observedCopies());
    for (int rank = 0; rank < 8; ++rank) {
        QCOMPARE(cell(parts.countsTable, rank, 1),
                 decimalText(double(expected.observedCopies()[std::size_t(rank)]), 15));
        QVERIFY(!cell(parts.countsTable, rank, 3).isEmpty());
    }
    QCOMPARE(parts.progress->value(), 3000);
    const QString fit = parts.fitLine->text();
    QVERIFY2(fit.startsWith(QStringLiteral("Chí-kvadrát %1 při 7 stupních volnosti, p = ")
                                .arg(decimalText(expected.fit().statistic, 4))),
             qPrintable(fit));
    QCOMPARE(cell(parts.figuresTable, 0, 0),
             decimalText(expected.observedFigures().bestExpectedCopies, 6));
    // The columns, some empty before the run, have grown to hold what they now show.
    for (const QTableView* table : {parts.countsTable, parts.figuresTable}) {
        for (int row = 0; row < table->model()->rowCount(); ++row)
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                const QString text = cell(table, row, column);
                QTRY_VERIFY2(table->horizontalHeader()->sectionSize(column) >
                                 table->fontMetrics().horizontalAdvance(text),
                             qPrintable(text));
            }
    }
    QVERIFY(parts.saveTableButton->isEnabled());
    QVERIFY(parts.startButton->isEnabled());
}

// Cancel stops the count where it stands; nothing is counted after it.
void TestLawWindow::cancelStopsTheCount()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    const LawWindow::Parts parts = law.parts();
    runCycles(law, 1000000);
    QVERIFY(law.running());
    QTRY_VERIFY(parts.progress->value() > 0);
    QTest::mouseClick(parts.cancelButton, Qt::LeftButton);
    QVERIFY(!law.running());
    const long long counted = law.experiment().cycles();
    QVERIFY(counted < 1000000);
    QTest::qWait(100);
    QCOMPARE(law.experiment().cycles(), counted);
    QVERIFY(
        parts.fitLine->text().startsWith(QStringLiteral("Zrušeno po %1 cyklech.").arg(counted)));
    QVERIFY(parts.startButton->isEnabled());
    QVERIFY(!parts.cancelButton->isEnabled());
}

// Enter runs; Escape first cancels a run, then closes the window.
void TestLawWindow::escapeCancelsThenCloses()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    const LawWindow::Parts parts = law.parts();
    showActive(law);
    parts.cyclesBox->setValue(1000000);
    QTest::keyClick(parts.cyclesBox, Qt::Key_Return);
    QVERIFY(law.running());
    QTest::keyClick(&law, Qt::Key_Escape);
    QVERIFY(!law.running());
    QVERIFY(law.isVisible());
    QTest::keyClick(&law, Qt::Key_Escape);
    QVERIFY(!law.isVisible());
}

void TestLawWindow::savesTheTableAndThePicture()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    runCycles(law, 500);
    QTRY_VERIFY(!law.running());
    QTemporaryDir folder;

    const QString table = folder.filePath(QStringLiteral("law.csv"));
    QVERIFY(law.saveTable(table));
    QFile written(table);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Under Czech settings, as a Czech spreadsheet reads it: the letters marked as UTF-8, ";"
    // between the fields, decimal commas; the numbers those of the scripts' table.
    QByteArray spreadsheet = written.readAll();
    QVERIFY(spreadsheet.startsWith("\xEF\xBB\xBF"));
    QVERIFY(spreadsheet.contains(QStringLiteral("Pořadí;Fitness;Pozorováno").toUtf8()));
    QList<QByteArray> lines = spreadsheet.split('\n');
    QList<QByteArray> scriptLines = lawCsv(law.experiment()).split('\n');
    QCOMPARE(lines.size(), scriptLines.size());
    for (qsizetype line = 1; line < lines.size(); ++line)
        QCOMPARE(lines[line].replace(',', '.').replace(';', ','), scriptLines[line]);

    const QString picture = folder.filePath(QStringLiteral("law.png"));
    QVERIFY(law.savePicture(picture));
    const QImage image(picture, "PNG");
    QCOMPARE(image.size(), law.size() * law.devicePixelRatio());
}

void TestLawWindow::saysWhenAFileCannotBeSaved()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    QTemporaryDir folder;
    const QString nowhere = folder.filePath(QStringLiteral("missing/law.png"));
    QVERIFY(!law.savePicture(nowhere));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.front().startsWith(
                 QStringLiteral("Soubor %1 se nepodařilo uložit: ").arg(nowhere)),
             qPrintable(boxes.shown.front()));
    QVERIFY(!QFile::exists(nowhere));
}

void TestLawWindow::countsTheTournamentsChosen_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pool");
    QTest::newRow("tournaments of one: no pressure") << 1 << 4;
    QTest::newRow("two tournaments of eight") << 8 << 2;
    QTest::newRow("eight tournaments of two") << 2 << 8;
}

// The tournament size and the pool's size chosen in the window are what it counts, what its
// law and its exact figures are of, and what a saved table holds.
void TestLawWindow::countsTheTournamentsChosen()
{
    QFETCH(int, size);
    QFETCH(int, pool);
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    const LawWindow::Parts parts = law.parts();
    parts.sizeBox->setValue(size);
    parts.poolBox->setValue(pool);
    runCycles(law, 2000);
    QTRY_VERIFY(!law.running());

    TournamentRules rules = demoTournamentRules(testedProgram());
    rules.contestants = size;
    rules.tournaments = pool;
    LawExperiment expected(rules, demoSortedFitness(), lesson);
    expected.run(2000);
    QCOMPARE(law.experiment().observedCopies(), expected.observedCopies());
    QCOMPARE(law.experiment().poolSize(), testedWithoutReplacement() ? std::min(pool, 8) : pool);
    const double bestShare = expected.law().expectedCopies.front() / expected.poolSize();
    QCOMPARE(cell(parts.countsTable, 0, 4), fixedDecimalText(bestShare * 100, 2) + " %");
    for (const bool winnersLeave : {true, false}) {
        rules.winnersLeavePopulation = winnersLeave;
        const PoolFigures exact = poolFigures(exactPoolLaw(8, rules), demoSortedFitness());
        QCOMPARE(cell(parts.figuresTable, 0, winnersLeave ? 1 : 2),
                 decimalText(exact.bestExpectedCopies, 6));
    }
    // A tournament of one wins every rank the same share.
    if (size == 1)
        QCOMPARE(cell(parts.countsTable, 7, 4), cell(parts.countsTable, 0, 4));
}

// The pressure table holds every tournament size's exact figures for both rules, and the size
// chosen stands out in it and is marked on its chart.
void TestLawWindow::pressureOfEverySizeMarksTheOneChosen()
{
    TfrmTable form{testedProgram(), {}, nullptr, lesson};
    LawWindow& law = openedWithItsKey(form);
    const LawWindow::Parts parts = law.parts();
    parts.poolBox->setValue(3);
    parts.sizeBox->setValue(6);

    const std::vector<SelectionPressure> pressures = selectionPressures(3, demoSortedFitness());
    const QAbstractItemModel* table = parts.pressureTable->model();
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnCount(), 8);
    for (int size = 1; size <= 8; ++size) {
        const SelectionPressure& with = pressures[std::size_t(size - 1)];
        const SelectionPressure& without = pressures[std::size_t(size + 7)];
        QCOMPARE(cell(parts.pressureTable, 0, size - 1), fixedDecimalText(with.bestCopies, 3));
        QCOMPARE(cell(parts.pressureTable, 1, size - 1), fixedDecimalText(without.bestCopies, 3));
        QCOMPARE(cell(parts.pressureTable, 8, size - 1), fixedDecimalText(with.intensity, 3));
        QCOMPARE(cell(parts.pressureTable, 11, size - 1),
                 fixedDecimalText(without.diversityLoss, 3));
        const bool marked = table->index(0, size - 1).data(Qt::FontRole).value<QFont>().bold();
        QCOMPARE(marked, size == 6);
    }
    const QList<TRChartLineItem> lines = parts.pressureChart->lines();
    QCOMPARE(lines.size(), 5); // two figures under two rules, and the mark
    QCOMPARE(lines.back().points.front().x(), 6.0);
    QCOMPARE(lines.front().points.size(), 8);
}

void TestLawWindow::fitsTheScreenWithEveryRankInSight_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("zoom");
    QTest::newRow("a projector's full HD at 200 %") << QSize(1920, 1080) << 2.0;
    QTest::newRow("1024 x 768 at 100 %") << QSize(1024, 768) << 1.0;
    QTest::newRow("a laptop at 125 %") << QSize(1366, 768) << 1.25;
}

// As a class sees it on a projector: the window within the screen, every rank's row in sight
// without scrolling, and the bars at least half the window's width.
void TestLawWindow::fitsTheScreenWithEveryRankInSight()
{
    QFETCH(QSize, screen);
    QFETCH(double, zoom);
    QVERIFY(setOffscreenScreenSize(screen));
    Zoom::apply(zoom);
    {
        TfrmTable form{testedProgram(), {}, nullptr, lesson};
        LawWindow& law = openedWithItsKey(form);
        const LawWindow::Parts parts = law.parts();
        QVERIFY(QTest::qWaitForWindowExposed(&law));
        QCoreApplication::processEvents();
        const QSizeF onScreen = QSizeF(law.frameGeometry().size()) * zoom;
        QVERIFY2(onScreen.width() <= screen.width() && onScreen.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(onScreen.width()).arg(onScreen.height())));
        const auto* counts = parts.countsTable;
        for (int rank = 0; rank < 8; ++rank) {
            const QRect row = counts->visualRect(counts->model()->index(rank, 0));
            QVERIFY2(counts->viewport()->rect().contains(row),
                     qPrintable(QStringLiteral("rank %1 at %2, %3 in %4").arg(rank + 1)
                                    .arg(row.top()).arg(row.bottom())
                                    .arg(counts->viewport()->height())));
        }
        QVERIFY2(parts.chart->width() * 2 >= law.width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(parts.chart->width()).arg(law.width())));
    }
}

void TestLawWindow::cleanup()
{
    Zoom::apply(1.0);
    setOffscreenScreenSize(QSize(3840, 2160));
}

BRINDEL_PROGRAM_TEST_MAIN(TestLawWindow)
#include "tst_lawwindow.moc"
