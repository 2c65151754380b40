// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/FiguresPage.h"

#include "app/law/ComputedTableModel.h"
#include "app/law/LawRunner.h"
#include "app/law/LawWidgets.h"
#include "app/law/LawWindow.h"
#include "components/text/DecimalText.h"
#include "demo/DemoSteps.h"

#include <QTableView>
#include <QVBoxLayout>

namespace {
// The exact figures of the tournaments of `rules` under the rule `winnersLeave`.
PoolFigures exactFigures(TournamentRules rules, bool winnersLeave)
{
    const std::vector<double> fitness = demoSortedFitness();
    // The rules came by value, so the caller's stay as they were. The flag they brought is
    // overwritten, which lets one set of sizes give the figures for both rules.
    rules.winnersLeavePopulation = winnersLeave;
    return poolFigures(exactPoolLaw(int(fitness.size()), rules), fitness);
}
} // namespace

// Both exact figures are declared before the model and so are ready when the fourth row title
// reads the population mean from one of them.
FiguresPage::FiguresPage(const LawRunner& runner, const TournamentRules& rules)
    : runner(runner)
    , exactWithout(exactFigures(rules, true))
    , exactWith(exactFigures(rules, false))
    , model(new ComputedTableModel(
          {LawWindow::tr("Kopie nejlepšího jedince v populaci k páření"),
           LawWindow::tr("Pravděpodobnost, že nejlepší jedinec vybrán nebude"),
           LawWindow::tr("Různí jedinci v populaci k páření"),
           LawWindow::tr("Průměrná fitness populace k páření (celé populace %1)")
               .arg(decimalText(exactWith.populationMeanFitness, 15))},
          {LawWindow::tr("Pozorováno"), LawWindow::tr("Přesně, %1").arg(ruleName(true)),
           LawWindow::tr("Přesně, %1").arg(ruleName(false))},
          [this](int row, int column) { return cell(row, column); }))
    , figuresTable(fittedTable(model, LawWindow::tr("Čísla pro výklad")))
{
    figuresTable->setObjectName(QStringLiteral("figures"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figuresTable);
    layout->addStretch(1);
}

// The row titles stay, population mean included: other sizes change the tournaments, not the
// fitness values.
void FiguresPage::setRules(const TournamentRules& rules)
{
    exactWithout = exactFigures(rules, true);
    exactWith = exactFigures(rules, false);
    model->refresh();
}

void FiguresPage::showCount()
{
    model->refresh();
}

QString FiguresPage::cell(int row, int column) const
{
    // Nothing has been observed yet, so only the exact columns are filled.
    if (column == 0 && runner.experiment().cycles() == 0)
        return {};
    // The observed figures are asked of the experiment anew for each cell; the exact ones come
    // from the stored results.
    const PoolFigures figures = column == 0   ? runner.experiment().observedFigures()
                                : column == 1 ? exactWithout
                                              : exactWith;
    // The order has to match the row titles given in the constructor: row 1, counted from 0, is
    // the chance that the best individual is never chosen. For column 0 the same members hold
    // observed values, whatever their names say.
    const double values[] = {figures.bestExpectedCopies, figures.bestNeverChosen,
                             figures.expectedDistinct, figures.expectedPoolMeanFitness};
    return decimalText(values[row], 6);
}
