// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/PressurePage.h"

#include "app/law/ComputedTableModel.h"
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
// Shows exact selection figures for a range of tournament sizes under both rules, as a table and a
// line chart that read the same list of pressures. A change of sizes comes in through showSizes(),
// which computes the list anew only for another pool size, then moves the marked column and
// redraws the chart. The table holds no figures of its own: its model asks cell() for each text,
// so a new list needs a refresh of the model. The chart picks its points by rule, while cell()
// finds them by position and so relies on the list's order.
const QColor intensityColor(204, 0, 0);
const QColor diversityColor(0, 0, 204);
const QColor markColor(128, 128, 128);

// The table's rows: each figure under each rule, with replacement first.
QStringList pressureTitles()
{
    QStringList titles;
    // Six figures under two rules give twelve rows. cell() takes the figure and the rule from the
    // row number, so this order must match its array of values.
    for (const QString& figure :
         {LawWindow::tr("Kopie nejlepšího"), LawWindow::tr("Nejlepší nevybrán"),
          LawWindow::tr("Různí jedinci"), LawWindow::tr("Průměrná fitness"),
          LawWindow::tr("Intenzita selekce"), LawWindow::tr("Ztráta diverzity")})
        for (const bool winnersLeave : {false, true})
            titles << LawWindow::tr("%1, %2").arg(figure, ruleName(winnersLeave));
    return titles;
}

QStringList tournamentSizeTitles()
{
    QStringList titles;
    for (int size = smallestTournament; size <= largestTournament; ++size)
        titles << QStringLiteral("k = %1").arg(size);
    return titles;
}
} // namespace

// The members are made in the order the header declares them, and it matters: the table, in
// fitting itself to its contents, can ask the model for texts, and cell() then reads the
// pressures, which must be there by then.
PressurePage::PressurePage(int poolSize)
    : pressures(selectionPressures(poolSize, demoSortedFitness()))
    , model(new ComputedTableModel(pressureTitles(), tournamentSizeTitles(),
                                   [this](int row, int column) { return cell(row, column); }))
    , pressureTable(fittedTable(model, LawWindow::tr("Tlak selekce podle velikosti turnaje")))
    , lines(new TRChart)
{
    pressureTable->setObjectName(QStringLiteral("pressure"));
    lines->setObjectName(QStringLiteral("pressureChart"));
    lines->setAccessibleName(LawWindow::tr("Graf: intenzita selekce a ztráta diverzity podle "
                                           "velikosti turnaje"));
    lines->setXTitle(LawWindow::tr("Velikost turnaje k"));
    lines->setYTitle(LawWindow::tr("Intenzita, ztráta"));
    auto* legend = wrappedLabel(LawWindow::tr("Červeně intenzita selekce, modře ztráta diverzity; "
                                              "plnou čarou se substitucí, čárkovaně bez "
                                              "substituce; šedě zvolená velikost turnaje."));
    auto* lesson = wrappedLabel(
        LawWindow::tr("Čím větší turnaj, tím silnější tlak selekce: nejlepší jedinec dostává víc "
                      "kopií, průměrná fitness populace k páření klesá a intenzita selekce "
                      "roste. Se substitucí přitom ubývá různých jedinců a diverzita se ztrácí; "
                      "bez substituce je v populaci k páření vždy tolik různých jedinců, kolik "
                      "je turnajů."),
        "pressureLesson");
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(lines, 1);
    chartColumn->addWidget(legend);
    auto* top = new QHBoxLayout;
    top->addWidget(pressureTable, 0, Qt::AlignTop);
    top->addLayout(chartColumn, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(lesson);
}

void PressurePage::showSizes(int tournamentSize, int poolSize)
{
    // The whole list is computed for one pool size, so its first entry speaks for the rest.
    if (pressures.empty() || pressures.front().poolSize != poolSize) {
        pressures = selectionPressures(poolSize, demoSortedFitness());
        model->refresh();
    }
    // Columns start at the smallest size: where that is 1, a tournament of 4 is marked in column
    // 3.
    model->setMarkedColumn(tournamentSize - smallestTournament);
    drawLines(tournamentSize);
}

QString PressurePage::cell(int row, int column) const
{
    const bool winnersLeave = row % 2 == 1;
    // The sizes with replacement come first, then those without, starting at index
    // largestTournament; this holds while the sizes begin at 1. Row 5, column 3 is odd, so it
    // reads entry largestTournament + 3, and 5 / 2 = 2 picks the number of distinct individuals.
    const SelectionPressure& pressure =
        pressures[std::size_t((winnersLeave ? largestTournament : 0) + column)];
    const double values[] = {pressure.bestCopies,      pressure.bestNeverChosen,
                             pressure.distinct,        pressure.poolMeanFitness,
                             pressure.intensity,       pressure.diversityLoss};
    return fixedDecimalText(values[row / 2], 3);
}

// Each figure a line per rule, the size chosen a grey line across.
void PressurePage::drawLines(int tournamentSize)
{
    lines->clearItems();
    // Starting from 1 keeps the axis from shrinking below 1.1 when the figures are small.
    double highest = 1;
    for (const auto& [color, figure] :
         {std::pair{intensityColor, &SelectionPressure::intensity},
          std::pair{diversityColor, &SelectionPressure::diversityLoss}}) {
        lines->setOutlineColor(color);
        for (const bool winnersLeave : {false, true}) {
            QList<QPointF> points;
            for (const SelectionPressure& pressure : pressures)
                if (pressure.winnersLeavePopulation == winnersLeave) {
                    points << QPointF(pressure.tournamentSize, pressure.*figure);
                    highest = std::max(highest, pressure.*figure);
                }
            lines->addLine(points, winnersLeave ? Qt::DashLine : Qt::SolidLine);
        }
    }
    // A tenth of headroom, rounded up to the next tenth: a highest value of 1.54 gives 16.94, then
    // 17, then 1.7. It has to wait for the loops above, which find the highest value.
    const double top = std::ceil(highest * 11) / 10;
    lines->setOutlineColor(markColor);
    lines->addLine({QPointF(tournamentSize, 0), QPointF(tournamentSize, top)}, Qt::DashDotLine,
                   false);
    // One size of room on either side keeps the mark off the chart's edge at the smallest and
    // largest sizes.
    lines->setXRange(smallestTournament - 1, largestTournament + 1);
    lines->setYRange(0, top);
    lines->redraw();
}
