// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LawWindow.h"

#include "app/ActivationReturn.h"
#include "app/LawPacing.h"
#include "app/StartOptions.h"
#include "app/demo/DemoSteps.h"
#include "components/chart/TRChart.h"
#include "components/text/DecimalText.h"
#include "containers/DialogBoxes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr long long cyclesBetweenClockReadings = 500;
constexpr double significanceLevel = 0.05;
const QColor observedColor(0, 0, 255);
const QColor exactColor(0, 255, 0);

QTableWidget* makeTable(int rows, const QStringList& columns, const QString& name)
{
    auto* table = new QTableWidget(rows, int(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    return table;
}

// A number with a fixed count of decimals, in the digits 0-9 and with the user's decimal
// separator, so that a column's numbers line up.
QString fixedText(double value, int decimals)
{
    return QString::number(value, 'f', decimals)
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString percentText(double share)
{
    return fixedText(share * 100, 2) + QStringLiteral(" %");
}

// A count that may have a fraction, to two decimals.
QString countText(double count)
{
    return fixedText(count, 2);
}

// Sets cells of a table and tells its views once, of all that changed. Told of each cell apart,
// a table whose rows and columns fit their contents measured all of them again for every cell.
// A cell that already reads the text is left alone: while the cycles run, two of the five
// columns stay as they are.
class TableFill
{
public:
    explicit TableFill(QTableWidget& table)
        : table(table)
        , untold(table.model())
    {
    }
    ~TableFill()
    {
        untold.unblock();
        if (!changed.isEmpty())
            emit table.model()->dataChanged(
                table.model()->index(changed.top(), changed.left()),
                table.model()->index(changed.bottom(), changed.right()));
    }
    TableFill(const TableFill&) = delete;
    TableFill& operator=(const TableFill&) = delete;

    void set(int row, int column, const QString& text)
    {
        if (QTableWidgetItem* shown = table.item(row, column)) {
            if (shown->text() == text)
                return;
            shown->setText(text);
        } else {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(row, column, item);
        }
        changed |= QRect(column, row, 1, 1);
    }

private:
    QTableWidget& table;
    QSignalBlocker untold;
    QRect changed;
};

QString ruleName(bool winnersLeave)
{
    return winnersLeave ? LawWindow::tr("bez substituce") : LawWindow::tr("se substitucí");
}
} // namespace

LawWindow::LawWindow(const ProgramVariant& variant, std::uint64_t lesson, QWidget* parent)
    : QDialog(parent)
    , variant(variant)
    , lesson(lesson)
    , counted(std::make_unique<LawExperiment>(demoTournamentRules(variant), demoSortedFitness(),
                                              lesson))
    , cyclesBox(new QSpinBox)
    , startButton(new QPushButton(tr("Spustit")))
    , cancelButton(new QPushButton(tr("Zrušit")))
    , progress(new QProgressBar)
    , countsTable(makeTable(int(demoSortedFitness().size()),
                            {tr("Fitness"), tr("Pozorováno"), tr("Podíl"), tr("Podle zákona"),
                             tr("Podíl podle zákona")},
                            tr("Počty podle pořadí")))
    , chart(new TRChart)
    , fitLine(new QLabel)
    , figuresTable(makeTable(4,
                             {tr("Pozorováno"), tr("Přesně, %1").arg(ruleName(true)),
                              tr("Přesně, %1").arg(ruleName(false))},
                             tr("Čísla pro výklad")))
    , saveTableButton(new QPushButton(tr("Uložit tabulku (CSV)…")))
    , savePictureButton(new QPushButton(tr("Uložit obrázek (PNG)…")))
{
    setObjectName(QStringLiteral("LawWindow"));
    setWindowTitle(
        tr("Zákon turnajové selekce %1 – %2")
            .arg(ruleName(variant.winnersLeavePopulation), QCoreApplication::applicationName()));
    buildControls();
    connect(&slices, &SliceTimer::due, this, &LawWindow::runSlice);
    showCounts();
    showFigures();
}

LawWindow::~LawWindow() = default;

void LawWindow::buildControls()
{
    const TournamentRules rules = demoTournamentRules(variant);
    auto* about = new QLabel(
        tr("Populace setříděná ve 3. kroku, %1 turnaje po %2 soupeřích %3, opakované v mnoha "
           "cyklech. Pořadí 1 je jedinec s nejnižší fitness: v turnaji vítězí nejnižší fitness.")
            .arg(rules.tournaments)
            .arg(rules.contestants)
            .arg(ruleName(rules.winnersLeavePopulation)));
    about->setWordWrap(true);

    cyclesBox->setObjectName(QStringLiteral("cycles"));
    cyclesBox->setRange(int(fewestLawCycles), int(mostLawCycles));
    cyclesBox->setSingleStep(1000);
    cyclesBox->setValue(10000);
    cyclesBox->setGroupSeparatorShown(false);
    auto* cyclesLabel = new QLabel(tr("&Počet cyklů:"));
    cyclesLabel->setBuddy(cyclesBox);
    startButton->setObjectName(QStringLiteral("start"));
    startButton->setDefault(true);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    cancelButton->setEnabled(false);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setRange(0, 1);
    progress->setValue(0);
    progress->setAccessibleName(tr("Průběh"));
    auto* runRow = new QHBoxLayout;
    for (QWidget* control :
         std::initializer_list<QWidget*>{cyclesLabel, cyclesBox, startButton, cancelButton})
        runRow->addWidget(control);
    runRow->addWidget(progress, 1);

    countsTable->setObjectName(QStringLiteral("counts"));
    QStringList ranks;
    for (int rank = 1; rank <= countsTable->rowCount(); ++rank)
        ranks << tr("%1. v pořadí").arg(rank);
    countsTable->setVerticalHeaderLabels(ranks);
    chart->setObjectName(QStringLiteral("lawChart"));
    chart->setAccessibleName(tr("Graf: modře pozorováno, zeleně podle zákona"));
    chart->setXTitle(tr("Pořadí jedince"));
    chart->setYTitle(tr("Kopie v populaci k páření za cyklus"));
    auto* legend = new QLabel(tr("Modře pozorováno, zeleně podle zákona"));
    legend->setAlignment(Qt::AlignHCenter);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(legend);
    chartColumn->addWidget(chart, 1);
    auto* results = new QHBoxLayout;
    results->addWidget(countsTable);
    results->addLayout(chartColumn, 1);

    fitLine->setObjectName(QStringLiteral("fit"));
    fitLine->setWordWrap(true);
    fitLine->setText(tr("Zvolte počet cyklů a stiskněte Spustit."));
    figuresTable->setObjectName(QStringLiteral("figures"));
    figuresTable->setVerticalHeaderLabels(
        {tr("Kopie nejlepšího jedince v populaci k páření"),
         tr("Pravděpodobnost, že nejlepší jedinec vybrán nebude"),
         tr("Různí jedinci v populaci k páření"),
         tr("Průměrná fitness populace k páření (celé populace %1)")
             .arg(decimalText(poolFigures(exactPoolLaw(int(demoSortedFitness().size()), rules),
                                          demoSortedFitness())
                                  .populationMeanFitness,
                              15))});

    saveTableButton->setObjectName(QStringLiteral("saveTable"));
    savePictureButton->setObjectName(QStringLiteral("savePicture"));
    saveTableButton->setEnabled(false);
    auto* closeButton = new QPushButton(tr("Zavřít"));
    closeButton->setObjectName(QStringLiteral("close"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(saveTableButton);
    buttonRow->addWidget(savePictureButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(runRow);
    layout->addLayout(results, 1);
    layout->addWidget(fitLine);
    layout->addWidget(figuresTable);
    layout->addLayout(buttonRow);

    connect(startButton, &QPushButton::clicked, this, &LawWindow::start);
    connect(cancelButton, &QPushButton::clicked, this, &LawWindow::cancel);
    connect(saveTableButton, &QPushButton::clicked, this, &LawWindow::askWhereToSaveTable);
    connect(savePictureButton, &QPushButton::clicked, this, &LawWindow::askWhereToSavePicture);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    closeButton->setAutoDefault(false);
    saveTableButton->setAutoDefault(false);
    savePictureButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
}

void LawWindow::start()
{
    counted =
        std::make_unique<LawExperiment>(demoTournamentRules(variant), demoSortedFitness(), lesson);
    cyclesWanted = cyclesBox->value();
    progress->setRange(0, int(cyclesWanted));
    progress->setValue(0);
    cyclesBox->setEnabled(false);
    startButton->setEnabled(false);
    saveTableButton->setEnabled(false);
    cancelButton->setEnabled(true);
    cancelButton->setFocus();
    sinceShown.start();
    sinceSlice.invalidate();
    resultsCost = 0;
    progressCost = {};
    resultsPainting = false;
    slices.start();
}

void LawWindow::reject()
{
    if (running()) {
        cancel();
    } else {
        QDialog::reject();
        returnActivationTo(parentWidget());
    }
}

void LawWindow::cancel()
{
    if (!running())
        return;
    stop();
    fitLine->setText(tr("Zrušeno po %1 cyklech. %2").arg(counted->cycles()).arg(fitLine->text()));
}

void LawWindow::runSlice()
{
    // What showing the last slice's progress, or the results, has taken; nothing before the first.
    if (sinceSlice.isValid()) {
        const qint64 showing = sinceSlice.elapsed();
        if (resultsPainting)
            resultsCost += showing;
        else
            progressCost.add(showing);
    }
    resultsPainting = false;
    const qint64 length = LawPacing::sliceLength(progressCost.mean());
    QElapsedTimer slice;
    slice.start();
    while (counted->cycles() < cyclesWanted && slice.elapsed() < length)
        counted->run(std::min(cyclesBetweenClockReadings, cyclesWanted - counted->cycles()));
    sinceSlice.start();
    progress->setValue(int(counted->cycles()));
    if (counted->cycles() >= cyclesWanted) {
        stop();
    } else if (LawPacing::resultsDue(sinceShown.elapsed(), resultsCost, progressCost.mean())) {
        sinceShown.start();
        showResults();
        resultsCost = sinceShown.elapsed();
        resultsPainting = true;
    }
    slices.sliceDone();
}

void LawWindow::showResults()
{
    showCounts();
    showFit();
    showFigures();
}

// Whether counted to the end or cancelled, the window shows every cycle counted.
void LawWindow::stop()
{
    slices.stop();
    showResults();
    cyclesBox->setEnabled(true);
    startButton->setEnabled(true);
    cancelButton->setEnabled(false);
    saveTableButton->setEnabled(counted->cycles() > 0);
    startButton->setFocus();
    emit finished();
}

// Before the first cycle the table and the chart show the law alone.
void LawWindow::showCounts()
{
    const long long cycles = counted->cycles();
    const std::vector<double>& expectedPerCycle = counted->law().expectedCopies;
    const double poolSize = counted->poolSize();
    double highest = 0;
    TableFill cells(*countsTable);
    chart->clearItems();
    chart->setOutlineColor(Qt::black);
    for (std::size_t rank = 0; rank < expectedPerCycle.size(); ++rank) {
        const int row = int(rank);
        const double observed = double(counted->observedCopies()[rank]);
        const double observedPerCycle = cycles > 0 ? observed / double(cycles) : 0;
        const double expected = expectedPerCycle[rank];
        cells.set(row, 0, decimalText(counted->fitness()[rank], 15));
        cells.set(row, 1, cycles > 0 ? decimalText(observed, 15) : QString());
        cells.set(row, 2, cycles > 0 ? percentText(observedPerCycle / poolSize) : QString());
        cells.set(row, 3, cycles > 0 ? countText(expected * double(cycles)) : QString());
        cells.set(row, 4, percentText(expected / poolSize));

        const double x = double(rank + 1);
        chart->setFillColor(observedColor);
        chart->addBar(x - 0.4, 0, x, observedPerCycle, 10, 30);
        chart->setFillColor(exactColor);
        chart->addBar(x, 0, x + 0.4, expected, 10, 30);
        highest = std::max({highest, observedPerCycle, expected});
    }
    chart->setXRange(0, double(expectedPerCycle.size() + 1));
    chart->setYRange(0, std::ceil(highest * 11) / 10);
    chart->redraw();
}

void LawWindow::showFit()
{
    const ChiSquaredFit fit = counted->fit();
    QString text = tr("Chí-kvadrát %1 při %2 stupních volnosti, p = %3. ")
                       .arg(decimalText(fit.statistic, 4))
                       .arg(fit.degreesOfFreedom)
                       .arg(decimalText(fit.pValue, 3));
    text += fit.pValue >= significanceLevel
                ? tr("Počty odpovídají přesnému zákonu: takovou odchylku dá náhoda často.")
                : tr("Počty se od přesného zákona liší víc, než náhoda obvykle dá.");
    if (variant.winnersLeavePopulation)
        text += QLatin1Char(' ') +
                tr("Bez substituce je p jen přibližné a vychází spíš větší: jeden jedinec se "
                   "v cyklu vybere nejvýš jednou.");
    fitLine->setText(text);
}

void LawWindow::showFigures()
{
    const TournamentRules rules = demoTournamentRules(variant);
    TournamentRules otherRules = rules;
    otherRules.winnersLeavePopulation = !rules.winnersLeavePopulation;
    const std::vector<double> fitness = demoSortedFitness();
    const int size = int(fitness.size());
    const PoolFigures own = poolFigures(exactPoolLaw(size, rules), fitness);
    const PoolFigures other = poolFigures(exactPoolLaw(size, otherRules), fitness);
    const PoolFigures& without = rules.winnersLeavePopulation ? own : other;
    const PoolFigures& with = rules.winnersLeavePopulation ? other : own;
    TableFill cells(*figuresTable);
    const auto column = [&cells](int number, const PoolFigures& figures) {
        cells.set(0, number, decimalText(figures.bestExpectedCopies, 6));
        cells.set(1, number, decimalText(figures.bestNeverChosen, 6));
        cells.set(2, number, decimalText(figures.expectedDistinct, 6));
        cells.set(3, number, decimalText(figures.expectedPoolMeanFitness, 6));
    };
    if (counted->cycles() > 0)
        column(0, counted->observedFigures());
    column(1, without);
    column(2, with);
}

bool LawWindow::saveTable(const QString& fileName)
{
    return writeFile(fileName, spreadsheetTable());
}

// The table in the user's regional form, under the window's own column titles, so that a
// double-click opens it in a spreadsheet column by column.
QByteArray LawWindow::spreadsheetTable() const
{
    return lawCsv(*counted, CsvFormat::forSpreadsheet(QLocale()),
                  {tr("Pořadí"), tr("Fitness"), tr("Pozorováno"), tr("Podle zákona"),
                   tr("Podíl pozorovaný"), tr("Podíl podle zákona")});
}

bool LawWindow::savePicture(const QString& fileName)
{
    return writeFile(fileName, picturePng());
}

QByteArray LawWindow::picturePng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    grab().save(&buffer, "PNG");
    return png;
}

bool LawWindow::writeFile(const QString& fileName, const QByteArray& content)
{
    QSaveFile file(fileName);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    if (!saved)
        dialogBoxes().showMessage(
            tr("Soubor %1 se nepodařilo uložit: %2").arg(fileName, file.errorString()));
    return saved;
}

void LawWindow::offerFile(const QString& title, const QString& extension, const QString& filter,
                          const QByteArray& content)
{
    const QString suggested = QStringLiteral("%1-law-%2.%3")
                                  .arg(QCoreApplication::applicationName())
                                  .arg(lesson)
                                  .arg(extension);
#ifdef Q_OS_WASM
    // A page cannot write to the disk: the file is a download, placed where the browser puts them.
    Q_UNUSED(title)
    Q_UNUSED(filter)
    QFileDialog::saveFileContent(content, suggested);
#else
    const QString fileName = QFileDialog::getSaveFileName(this, title, suggested, filter);
    if (!fileName.isEmpty())
        writeFile(fileName, content);
#endif
}

void LawWindow::askWhereToSaveTable()
{
    const CsvFormat format = CsvFormat::forSpreadsheet(QLocale());
    offerFile(tr("Uložit tabulku"), QStringLiteral("csv"),
              tr("Tabulka CSV pro tabulkový procesor: pole oddělená „%1“, desetinná „%2“ (*.csv)")
                  .arg(format.separator)
                  .arg(format.decimalPoint),
              spreadsheetTable());
}

void LawWindow::askWhereToSavePicture()
{
    offerFile(tr("Uložit obrázek"), QStringLiteral("png"), tr("Obrázek PNG (*.png)"), picturePng());
}
