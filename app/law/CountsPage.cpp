// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/CountsPage.h"

#include "app/law/ComputedTableModel.h"
#include "app/law/LawRunner.h"
#include "app/law/LawWidgets.h"
#include "app/law/LawWindow.h"
#include "components/chart/TRChart.h"
#include "components/text/DecimalText.h"
#include "demo/DemoSteps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// A p of exactly this value still counts as agreement with the law.
constexpr double significanceLevel = 0.05;
const QColor observedColor(0, 0, 255);
const QColor exactColor(0, 255, 0);

// Takes a fraction of 1: 0.25 is shown as 25 percent.
QString percentText(double share)
{
    return fixedDecimalText(share * 100, 2) + QStringLiteral(" %");
}

QStringList rankTitles(int ranks)
{
    QStringList titles;
    for (int rank = 1; rank <= ranks; ++rank)
        titles << LawWindow::tr("%1. v pořadí").arg(rank);
    return titles;
}
} // namespace

// Members are initialised in the order the header declares them, so the runner is set before the
// model, and the model exists when the table is made from it. The cell function reads the runner
// at each request, so the table follows the count without being handed results. Row titles are
// made once, one for each fitness value of the demo.
CountsPage::CountsPage(const LawRunner& runner, bool winnersLeave)
    : runner(runner)
    , winnersLeave(winnersLeave)
    , model(new ComputedTableModel(
          rankTitles(int(demoSortedFitness().size())),
          // Titles over two lines keep the table narrow beside the bars.
          {LawWindow::tr("Fitness"), LawWindow::tr("Pozorováno"), LawWindow::tr("Podíl"),
           LawWindow::tr("Podle\nzákona"), LawWindow::tr("Podíl podle\nzákona")},
          [this](int row, int column) { return cell(row, column); }))
    , countsTable(fittedTable(model, LawWindow::tr("Počty podle pořadí")))
    , bars(new TRChart)
    , fit(new QLabel)
{
    countsTable->setObjectName(QStringLiteral("counts"));
    bars->setObjectName(QStringLiteral("lawChart"));
    bars->setAccessibleName(LawWindow::tr("Graf: modře pozorováno, zeleně podle zákona"));
    bars->setXTitle(LawWindow::tr("Pořadí jedince"));
    bars->setYTitle(LawWindow::tr("Kopie v populaci k páření za cyklus"));
    auto* legend = new QLabel(LawWindow::tr("Modře pozorováno, zeleně podle zákona"));
    legend->setAlignment(Qt::AlignHCenter);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(legend);
    chartColumn->addWidget(bars, 1);
    auto* results = new QHBoxLayout;
    results->addWidget(countsTable, 0, Qt::AlignTop);
    results->addLayout(chartColumn, 1);

    fit->setObjectName(QStringLiteral("fit"));
    fit->setWordWrap(true);
    showPrompt();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(results, 1);
    layout->addWidget(fit);
}

// Draws everything anew from the experiment as it stands, so it can be called at any point of a
// run. Before the first cycle the observed bars have no height and only the law's show.
void CountsPage::showCount()
{
    model->refresh();
    const LawExperiment& counted = runner.experiment();
    const long long cycles = counted.cycles();
    const std::vector<double>& expectedPerCycle = counted.law().expectedCopies;
    // Tracks the tallest bar of both kinds, so that the vertical range fits them all.
    double highest = 0;
    bars->clearItems();
    bars->setOutlineColor(Qt::black);
    for (std::size_t rank = 0; rank < expectedPerCycle.size(); ++rank) {
        // Observed copies are totals over all cycles, while the law gives copies for one cycle:
        // 250 copies in 100 cycles become 2.5. The test keeps a run without cycles from dividing
        // by zero.
        const double observedPerCycle =
            cycles > 0 ? double(counted.observedCopies()[rank]) / double(cycles) : 0;
        const double expected = expectedPerCycle[rank];
        const double x = double(rank + 1);
        bars->setFillColor(observedColor);
        // The two bars of a rank meet at its number: for rank 1 the observed one spans 0.6 to 1
        // and the exact one 1 to 1.4, which leaves a gap of 0.2 before rank 2 begins at 1.6.
        bars->addBar(x - 0.4, 0, x, observedPerCycle, 10, 30);
        bars->setFillColor(exactColor);
        bars->addBar(x, 0, x + 0.4, expected, 10, 30);
        highest = std::max({highest, observedPerCycle, expected});
    }
    // One unit past the last rank leaves room for its right-hand bar: with 8 ranks the bars end at
    // 8.4 and the axis at 9.
    bars->setXRange(0, double(expectedPerCycle.size() + 1));
    // Adds a tenth of headroom and rounds up to the next tenth: a highest bar of 1.25 gives 13.75,
    // then 14, and a range up to 1.4.
    bars->setYRange(0, std::ceil(highest * 11) / 10);
    bars->redraw();
}

void CountsPage::showFit()
{
    fit->setText(fitText());
}

void CountsPage::showCancelled()
{
    // The fit is still given for the cycles counted before the cancel. It is inserted last because
    // a chained arg() also searches the text already put in.
    fit->setText(LawWindow::tr("Zrušeno po %1 cyklech. %2")
                         .arg(runner.experiment().cycles())
                         .arg(fitText()));
}

void CountsPage::showPrompt()
{
    fit->setText(LawWindow::tr("Zvolte počet cyklů a stiskněte Spustit."));
}

QString CountsPage::cell(int row, int column) const
{
    const LawExperiment& counted = runner.experiment();
    const auto rank = std::size_t(row);
    const double cycles = double(counted.cycles());
    const double expected = counted.law().expectedCopies[rank];
    const double observed = double(counted.observedCopies()[rank]);
    const double poolSize = counted.poolSize();
    // Columns 0 and 4 need no count, so they are answered before the test for zero cycles and are
    // filled from the start.
    if (column == 0)
        return decimalText(counted.fitness()[rank], 15);
    if (column == 4)
        return percentText(expected / poolSize);
    // Also keeps the share in column 2 from being divided by zero.
    if (cycles == 0)
        return {};
    switch (column) {
    case 1:
        return decimalText(observed, 15);
    case 2:
        // Each cycle fills poolSize places, so 150 copies in 100 cycles with a pool of 4 are 150
        // of 400, or 37.5 percent.
        return percentText(observed / cycles / poolSize);
    default:
        // Column 3 scales the law up to the whole run, to stand beside the total in column 1.
        return fixedDecimalText(expected * cycles, 2);
    }
}

QString CountsPage::fitText() const
{
    const ChiSquaredFit test = runner.experiment().fit();
    QString text = LawWindow::tr("Chí-kvadrát %1 při %2 stupních volnosti, p = %3. ")
                       .arg(decimalText(test.statistic, 4))
                       .arg(test.degreesOfFreedom)
                       .arg(decimalText(test.pValue, 3));
    text += test.pValue >= significanceLevel
                ? LawWindow::tr("Počty odpovídají přesnému zákonu: takovou odchylku dá náhoda "
                                "často.")
                : LawWindow::tr("Počty se od přesného zákona liší víc, než náhoda obvykle dá.");
    // Winners that leave make the picks within a cycle depend on each other, so the p shown gets
    // this caveat.
    if (winnersLeave)
        text += QLatin1Char(' ') +
                LawWindow::tr("Bez substituce je p jen přibližné a vychází spíš větší: jeden "
                              "jedinec se v cyklu vybere nejvýš jednou.");
    return text;
}
