// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LawWindow.h"

#include "app/ActivationReturn.h"
#include "app/ComputedTableModel.h"
#include "app/StartOptions.h"
#include "app/WholeFile.h"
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
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr double significanceLevel = 0.05;
const QColor observedColor(0, 0, 255);
const QColor exactColor(0, 255, 0);

// A table that shows all it holds: its rows and columns fit their contents.
QTableView* makeTable(ComputedTableModel* model, const QString& name)
{
    auto* table = new QTableView;
    table->setModel(model);
    model->setParent(table);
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

QString percentText(double share)
{
    return fixedDecimalText(share * 100, 2) + QStringLiteral(" %");
}

QString ruleName(bool winnersLeave)
{
    return winnersLeave ? LawWindow::tr("bez substituce") : LawWindow::tr("se substitucí");
}

// The exact figures of the program's tournaments under the rule `winnersLeave`.
PoolFigures exactFigures(const ProgramVariant& variant, bool winnersLeave)
{
    const std::vector<double> fitness = demoSortedFitness();
    TournamentRules rules = demoTournamentRules(variant);
    rules.winnersLeavePopulation = winnersLeave;
    return poolFigures(exactPoolLaw(int(fitness.size()), rules), fitness);
}

QStringList rankTitles(int ranks)
{
    QStringList titles;
    for (int rank = 1; rank <= ranks; ++rank)
        titles << LawWindow::tr("%1. v pořadí").arg(rank);
    return titles;
}
} // namespace

LawWindow::LawWindow(const ProgramVariant& variant, std::uint64_t lesson, QWidget* parent)
    : QDialog(parent)
    , variant(variant)
    , lesson(lesson)
    , runner(*this, demoTournamentRules(variant), demoSortedFitness(), lesson)
    , exactWithout(exactFigures(variant, true))
    , exactWith(exactFigures(variant, false))
    , cyclesBox(new QSpinBox)
    , startButton(new QPushButton(tr("Spustit")))
    , cancelButton(new QPushButton(tr("Zrušit")))
    , progress(new QProgressBar)
    , counts(new ComputedTableModel(
          rankTitles(int(demoSortedFitness().size())),
          {tr("Fitness"), tr("Pozorováno"), tr("Podíl"), tr("Podle zákona"),
           tr("Podíl podle zákona")},
          [this](int row, int column) { return countsCell(row, column); }))
    , countsTable(makeTable(counts, tr("Počty podle pořadí")))
    , chart(new TRChart)
    , fitLine(new QLabel)
    , figures(new ComputedTableModel(
          {tr("Kopie nejlepšího jedince v populaci k páření"),
           tr("Pravděpodobnost, že nejlepší jedinec vybrán nebude"),
           tr("Různí jedinci v populaci k páření"),
           tr("Průměrná fitness populace k páření (celé populace %1)")
               .arg(decimalText(exactWith.populationMeanFitness, 15))},
          {tr("Pozorováno"), tr("Přesně, %1").arg(ruleName(true)),
           tr("Přesně, %1").arg(ruleName(false))},
          [this](int row, int column) { return figuresCell(row, column); }))
    , figuresTable(makeTable(figures, tr("Čísla pro výklad")))
    , saveTableButton(new QPushButton(tr("Uložit tabulku (CSV)…")))
    , savePictureButton(new QPushButton(tr("Uložit obrázek (PNG)…")))
{
    setObjectName(QStringLiteral("LawWindow"));
    setWindowTitle(
        tr("Zákon turnajové selekce %1 – %2")
            .arg(ruleName(variant.winnersLeavePopulation), QCoreApplication::applicationName()));
    buildControls();
    connect(&runner, &LawRunner::progressed, this,
            [this] { progress->setValue(int(runner.experiment().cycles())); });
    connect(&runner, &LawRunner::resultsDue, this, &LawWindow::showResults);
    connect(&runner, &LawRunner::finished, this, &LawWindow::finish);
    showCounts();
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
    connect(saveTableButton, &QPushButton::clicked, this, [this] {
        const CsvFormat format = CsvFormat::forSpreadsheet(QLocale());
        offerFile(tr("Uložit tabulku"), QStringLiteral("csv"),
                  tr("Tabulka CSV pro tabulkový procesor: pole oddělená „%1“, desetinná „%2“ "
                     "(*.csv)")
                      .arg(format.separator)
                      .arg(format.decimalPoint),
                  spreadsheetTable());
    });
    connect(savePictureButton, &QPushButton::clicked, this, [this] {
        offerFile(tr("Uložit obrázek"), QStringLiteral("png"), tr("Obrázek PNG (*.png)"),
                  picturePng());
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* button : {closeButton, saveTableButton, savePictureButton, cancelButton})
        button->setAutoDefault(false);
}

void LawWindow::start()
{
    progress->setRange(0, cyclesBox->value());
    progress->setValue(0);
    cyclesBox->setEnabled(false);
    startButton->setEnabled(false);
    saveTableButton->setEnabled(false);
    cancelButton->setEnabled(true);
    cancelButton->setFocus();
    runner.start(cyclesBox->value());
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
    runner.cancel();
}

// Whether counted to the end or cancelled, the window shows every cycle counted.
void LawWindow::finish(bool cancelled)
{
    showResults();
    if (cancelled)
        fitLine->setText(
            tr("Zrušeno po %1 cyklech. %2").arg(runner.experiment().cycles()).arg(fitText()));
    cyclesBox->setEnabled(true);
    startButton->setEnabled(true);
    cancelButton->setEnabled(false);
    saveTableButton->setEnabled(runner.experiment().cycles() > 0);
    startButton->setFocus();
    emit finished();
}

void LawWindow::showResults()
{
    showCounts();
    fitLine->setText(fitText());
    figures->refresh();
}

// The table, and the chart of observed copies beside the law's; before the first cycle the law
// alone.
void LawWindow::showCounts()
{
    counts->refresh();
    const LawExperiment& counted = runner.experiment();
    const long long cycles = counted.cycles();
    const std::vector<double>& expectedPerCycle = counted.law().expectedCopies;
    double highest = 0;
    chart->clearItems();
    chart->setOutlineColor(Qt::black);
    for (std::size_t rank = 0; rank < expectedPerCycle.size(); ++rank) {
        const double observedPerCycle =
            cycles > 0 ? double(counted.observedCopies()[rank]) / double(cycles) : 0;
        const double expected = expectedPerCycle[rank];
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

QString LawWindow::countsCell(int row, int column) const
{
    const LawExperiment& counted = runner.experiment();
    const auto rank = std::size_t(row);
    const double cycles = double(counted.cycles());
    const double expected = counted.law().expectedCopies[rank];
    const double observed = double(counted.observedCopies()[rank]);
    const double poolSize = counted.poolSize();
    if (column == 0)
        return decimalText(counted.fitness()[rank], 15);
    if (column == 4)
        return percentText(expected / poolSize);
    if (cycles == 0)
        return {};
    switch (column) {
    case 1:
        return decimalText(observed, 15);
    case 2:
        return percentText(observed / cycles / poolSize);
    default:
        return fixedDecimalText(expected * cycles, 2);
    }
}

QString LawWindow::figuresCell(int row, int column) const
{
    if (column == 0 && runner.experiment().cycles() == 0)
        return {};
    const PoolFigures figures = column == 0   ? runner.experiment().observedFigures()
                                : column == 1 ? exactWithout
                                              : exactWith;
    const double values[] = {figures.bestExpectedCopies, figures.bestNeverChosen,
                             figures.expectedDistinct, figures.expectedPoolMeanFitness};
    return decimalText(values[row], 6);
}

QString LawWindow::fitText() const
{
    const ChiSquaredFit fit = runner.experiment().fit();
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
    return text;
}

bool LawWindow::saveTable(const QString& fileName)
{
    return writeFile(fileName, spreadsheetTable());
}

bool LawWindow::savePicture(const QString& fileName)
{
    return writeFile(fileName, picturePng());
}

// The table in the user's regional form, under the window's own column titles, so that a
// double-click opens it in a spreadsheet column by column.
QByteArray LawWindow::spreadsheetTable() const
{
    return lawCsv(runner.experiment(), CsvFormat::forSpreadsheet(QLocale()),
                  {tr("Pořadí"), tr("Fitness"), tr("Pozorováno"), tr("Podle zákona"),
                   tr("Podíl pozorovaný"), tr("Podíl podle zákona")});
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
    const QString why = writeWholeFile(fileName, content);
    if (!why.isEmpty())
        dialogBoxes().showMessage(tr("Soubor %1 se nepodařilo uložit: %2").arg(fileName, why));
    return why.isEmpty();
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
