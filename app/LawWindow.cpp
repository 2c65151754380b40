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
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Counts simulated tournaments cycle by cycle and shows the copies each rank won beside what the
// exact law gives, in tables and charts. A change of the rules goes through rulesChanged, which
// renews the runner's rules and the exact figures before anything is redrawn. start locks the
// boxes and hands the number of cycles to the runner, whose signals then drive the progress bar,
// showResults and finally finish. The tables compute their cells on demand from
// runner.experiment(), the exact figures and pressures, so their views have to be told when these
// change.
constexpr double significanceLevel = 0.05;
const QColor observedColor(0, 0, 255);
const QColor exactColor(0, 255, 0);
const QColor intensityColor(204, 0, 0);
const QColor diversityColor(0, 0, 204);
const QColor markColor(128, 128, 128);
// The window's size on a screen with room for it, in its pixels at 100 %; on a smaller screen,
// or zoomed for a projector, it takes what the screen has.
constexpr QSize designSize(960, 600);
// What the window's frame and title bar take beside its contents, where the system has not said.
constexpr QSize frameAllowance(16, 48);

// A table that shows all it holds: its rows and columns fit their contents.
QTableView* makeTable(ComputedTableModel* model, const QString& name)
{
    auto* table = new QTableView;
    table->setModel(model);
    // A view does not take ownership of its model, so the model is made the table's child and is
    // deleted with it.
    model->setParent(table);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of walking through the cells, so the keyboard does
    // not get caught in a table.
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width the contents need is the least the table accepts: with the horizontal scroll bar
    // off, columns beyond a narrower width could not be scrolled to. In height the contents are
    // the most it takes.
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    return table;
}

QString percentText(double share)
{
    // Takes a share of one, not a percentage: 0.15 is shown as 15 with two decimal places.
    return fixedDecimalText(share * 100, 2) + QStringLiteral(" %");
}

QString ruleName(bool winnersLeave)
{
    return winnersLeave ? LawWindow::tr("bez substituce") : LawWindow::tr("se substitucí");
}

// The exact figures of the tournaments of `rules` under the rule `winnersLeave`.
PoolFigures exactFigures(TournamentRules rules, bool winnersLeave)
{
    const std::vector<double> fitness = demoSortedFitness();
    // The rules came by value, so the caller's stay as they are. Only the replacement rule is
    // overwritten, which lets the same number and size of tournaments be compared under both.
    rules.winnersLeavePopulation = winnersLeave;
    return poolFigures(exactPoolLaw(int(fitness.size()), rules), fitness);
}

QSpinBox* sizeSpinBox(const char* name, int least, int most, int value)
{
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    // The range comes first: a new spin box ends at 99 and would cut a larger value down to that.
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

// The pressure table's rows: each figure under each rule, with replacement first.
QStringList pressureTitles()
{
    // Two rows a figure, with replacement on the even row and without on the odd one. pressureCell
    // finds the figure and the rule from the row number alone, so the order here and there must
    // stay the same.
    QStringList titles;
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
    // Column 0 stands for smallestTournament; showPressure relies on this when it marks the chosen
    // size.
    for (int size = smallestTournament; size <= largestTournament; ++size)
        titles << QStringLiteral("k = %1").arg(size);
    return titles;
}

QLabel* wrappedLabel(const QString& text, const char* name = nullptr)
{
    // Made without a parent; the layout it is added to gives it one.
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QStringList rankTitles(int ranks)
{
    QStringList titles;
    for (int rank = 1; rank <= ranks; ++rank)
        titles << LawWindow::tr("%1. v pořadí").arg(rank);
    return titles;
}
} // namespace

// The models' cell functions capture this and read the runner, the exact figures and pressures
// whenever a view asks. One row title of the figures table quotes the population's mean fitness
// from exactWith, so exactWith has to be initialised before figures. That title is not renewed in
// rulesChanged: the mean belongs to the population, which stays the same when the tournaments
// change.
LawWindow::LawWindow(const ProgramVariant& variant, std::uint64_t lesson, QWidget* parent)
    : QDialog(parent)
    , variant(variant)
    , lesson(lesson)
    , runner(*this, demoTournamentRules(variant), demoSortedFitness(), lesson)
    , exactWithout(exactFigures(demoTournamentRules(variant), true))
    , exactWith(exactFigures(demoTournamentRules(variant), false))
    , pressures(selectionPressures(demoTournamentRules(variant).tournaments, demoSortedFitness()))
    , cyclesBox(new QSpinBox)
    , sizeBox(sizeSpinBox("tournamentSize", smallestTournament, largestTournament,
                          demoTournamentRules(variant).contestants))
    , poolBox(sizeSpinBox("pool", smallestPool, largestPool,
                          demoTournamentRules(variant).tournaments))
    , startButton(new QPushButton(tr("Spustit")))
    , cancelButton(new QPushButton(tr("Zrušit")))
    , progress(new QProgressBar)
    , counts(new ComputedTableModel(
          rankTitles(int(demoSortedFitness().size())),
          // Titles over two lines keep the table narrow beside the bars.
          {tr("Fitness"), tr("Pozorováno"), tr("Podíl"), tr("Podle\nzákona"),
           tr("Podíl podle\nzákona")},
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
    , pressureModel(new ComputedTableModel(
          pressureTitles(), tournamentSizeTitles(),
          [this](int row, int column) { return pressureCell(row, column); }))
    , pressureTable(makeTable(pressureModel, tr("Tlak selekce podle velikosti turnaje")))
    , pressureChart(new TRChart)
    , pages(new QTabWidget)
    , saveTableButton(new QPushButton(tr("Uložit tabulku (CSV)…")))
    , savePictureButton(new QPushButton(tr("Uložit obrázek (PNG)…")))
{
    setObjectName(QStringLiteral("LawWindow"));
    setWindowTitle(
        tr("Zákon turnajové selekce %1 – %2")
            .arg(ruleName(variant.winnersLeavePopulation), QCoreApplication::applicationName()));
    // The controls come first: showCounts and showPressure draw into the charts it lays out, and
    // fittingSize asks the finished layout for its least size.
    buildControls();
    // The bar counts in cycles, as start has set its range to the number of cycles asked for.
    connect(&runner, &LawRunner::progressed, this,
            [this] { progress->setValue(int(runner.experiment().cycles())); });
    connect(&runner, &LawRunner::resultsDue, this, &LawWindow::showResults);
    connect(&runner, &LawRunner::finished, this, &LawWindow::finish);
    showCounts();
    showPressure();
    resize(fittingSize());
}

LawWindow::~LawWindow() = default;

void LawWindow::buildControls()
{
    auto* about = wrappedLabel(
        tr("Populace setříděná ve 3. kroku a v každém cyklu tolik turnajů %1, kolik míst má "
           "populace k páření. Pořadí 1 je jedinec s nejnižší fitness: v turnaji vítězí nejnižší "
           "fitness. Turnaj s k = 1 soupeřem je bez tlaku selekce: každý jedinec má stejnou šanci.")
            .arg(ruleName(variant.winnersLeavePopulation)));

    cyclesBox->setObjectName(QStringLiteral("cycles"));
    // Set before the value, since a new spin box would cut 10000 down to 99.
    cyclesBox->setRange(int(fewestLawCycles), int(mostLawCycles));
    cyclesBox->setSingleStep(1000);
    cyclesBox->setValue(10000);
    cyclesBox->setGroupSeparatorShown(false);
    auto* runRow = new QHBoxLayout;
    for (const auto& [text, box] : {std::pair{tr("&Počet cyklů:"), cyclesBox},
                                    std::pair{tr("&Velikost turnaje k:"), sizeBox},
                                    std::pair{tr("&Turnajů v cyklu:"), poolBox}}) {
        auto* label = new QLabel(text);
        // The buddy makes the letter marked with & in the label move the focus to its box.
        label->setBuddy(box);
        runRow->addWidget(label);
        runRow->addWidget(box);
    }
    startButton->setObjectName(QStringLiteral("start"));
    startButton->setDefault(true);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    cancelButton->setEnabled(false);
    progress->setObjectName(QStringLiteral("progress"));
    // An empty bar at rest: with a range from 0 to 0 Qt would show it as busy.
    progress->setRange(0, 1);
    progress->setValue(0);
    progress->setAccessibleName(tr("Průběh"));
    runRow->addWidget(startButton);
    runRow->addWidget(cancelButton);
    runRow->addWidget(progress, 1);

    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(countsPage(), tr("Počty podle pořadí"));
    pages->addTab(figuresPage(), tr("Čísla pro výklad"));
    pages->addTab(pressurePage(), tr("Tlak selekce"));

    saveTableButton->setObjectName(QStringLiteral("saveTable"));
    savePictureButton->setObjectName(QStringLiteral("savePicture"));
    // There is no count to save until a run has ended with at least one cycle. The picture button
    // stays usable, since the window shows the exact law even before a run.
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
    layout->addWidget(pages, 1);
    layout->addLayout(buttonRow);

    connect(startButton, &QPushButton::clicked, this, &LawWindow::start);
    connect(cancelButton, &QPushButton::clicked, this, &LawWindow::cancel);
    // Connected only now, after the boxes got their first values, so that filling them does not
    // set off rulesChanged. The box for the cycles is left out: their number changes neither the
    // law nor the figures derived from it.
    for (QSpinBox* box : {sizeBox, poolBox})
        connect(box, &QSpinBox::valueChanged, this, &LawWindow::rulesChanged);
    connect(saveTableButton, &QPushButton::clicked, this, [this] {
        // The filter names the separator and decimal sign of the regional settings, the same
        // format that spreadsheetTable writes.
        const CsvFormat format = CsvFormat::forSpreadsheet(QLocale());
        offerFile(tr("Uložit tabulku"), QStringLiteral("csv"),
                  tr("Tabulka CSV pro tabulkový procesor: pole oddělená „%1“, desetinná „%2“ "
                     "(*.csv)")
                      .arg(format.separator)
                      .arg(format.decimalPoint),
                  spreadsheetTable());
    });
    // The picture is drawn as an argument of the call, hence before any file dialog opens.
    connect(savePictureButton, &QPushButton::clicked, this, [this] {
        offerFile(tr("Uložit obrázek"), QStringLiteral("png"), tr("Obrázek PNG (*.png)"),
                  picturePng());
    });
    // reject is virtual, so this reaches the window's own version: during a run Close cancels the
    // count, and pressing it again closes the window.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // A dialog's buttons become the default one while they have the focus. With that turned off
    // here, Enter keeps meaning Start, and does nothing while Start is disabled during a run.
    for (QPushButton* button : {closeButton, saveTableButton, savePictureButton, cancelButton})
        button->setAutoDefault(false);
}

// The count beside the law: the table of every rank, and the bars, which take the most room.
QWidget* LawWindow::countsPage()
{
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
    // The table keeps its own width and the top edge; the chart's column has the stretch and takes
    // the room left over.
    results->addWidget(countsTable, 0, Qt::AlignTop);
    results->addLayout(chartColumn, 1);

    fitLine->setObjectName(QStringLiteral("fit"));
    fitLine->setWordWrap(true);
    fitLine->setText(tr("Zvolte počet cyklů a stiskněte Spustit."));

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(results, 1);
    layout->addWidget(fitLine);
    return page;
}

QWidget* LawWindow::figuresPage()
{
    figuresTable->setObjectName(QStringLiteral("figures"));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(figuresTable);
    // Takes up the spare height, so that the table stays at the top of the page.
    layout->addStretch(1);
    return page;
}

// What the tournament size does, exact for every size: the table, and a chart of the
// intensity of the selection and the loss of diversity, the size chosen marked in both.
QWidget* LawWindow::pressurePage()
{
    pressureTable->setObjectName(QStringLiteral("pressure"));
    pressureChart->setObjectName(QStringLiteral("pressureChart"));
    pressureChart->setAccessibleName(tr("Graf: intenzita selekce a ztráta diverzity podle "
                                        "velikosti turnaje"));
    pressureChart->setXTitle(tr("Velikost turnaje k"));
    pressureChart->setYTitle(tr("Intenzita, ztráta"));
    // The colours and line styles named here are those showPressure draws with, so the two have to
    // be changed together.
    auto* legend = wrappedLabel(tr("Červeně intenzita selekce, modře ztráta diverzity; plnou "
                                   "čarou se substitucí, čárkovaně bez substituce; šedě "
                                   "zvolená velikost turnaje."));
    // A label with the explanation; within this method it hides the member lesson, which is the
    // lesson's number.
    auto* lesson = wrappedLabel(
        tr("Čím větší turnaj, tím silnější tlak selekce: nejlepší jedinec dostává víc kopií, "
           "průměrná fitness populace k páření klesá a intenzita selekce roste. Se substitucí "
           "přitom ubývá různých jedinců a diverzita se ztrácí; bez substituce je v populaci k "
           "páření vždy tolik různých jedinců, kolik je turnajů."),
        "pressureLesson");
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(pressureChart, 1);
    chartColumn->addWidget(legend);
    auto* top = new QHBoxLayout;
    top->addWidget(pressureTable, 0, Qt::AlignTop);
    top->addLayout(chartColumn, 1);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addWidget(lesson);
    return page;
}

// The window's size: its design where the screen has room, or what the screen has.
QSize LawWindow::fittingSize() const
{
    // The window has not been shown yet when this is asked, so the parent's screen tells where it
    // will open.
    const QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const QSize room = shownOn->availableGeometry().size() - frameAllowance;
    // With 1024 by 600 pixels available the room is 1008 by 552, and the window becomes 960 by
    // 552. The least size the contents need is applied last and wins, even over the room on the
    // screen.
    return designSize.boundedTo(room).expandedTo(minimumSizeHint());
}

TournamentRules LawWindow::chosenRules() const
{
    // The values go in by position: the number of tournaments in a cycle, then the contestants in
    // each, then the replacement rule. Swapping the two boxes would still compile.
    return {poolBox->value(), sizeBox->value(), variant.winnersLeavePopulation};
}

void LawWindow::rulesChanged()
{
    const TournamentRules rules = chosenRules();
    // The runner comes first, because showCounts below reads the law from its experiment.
    runner.setRules(rules);
    exactWithout = exactFigures(rules, true);
    exactWith = exactFigures(rules, false);
    // The pressures cover every tournament size for one pool size. Going from k = 3 to k = 4
    // therefore keeps them and only moves the mark, while another number of tournaments has them
    // computed anew.
    if (pressures.empty() || pressures.front().poolSize != rules.tournaments)
        pressures = selectionPressures(rules.tournaments, demoSortedFitness());
    progress->setRange(0, 1);
    progress->setValue(0);
    // The rows on show no longer belong to a finished run, so the table cannot be saved until
    // finish allows it again.
    saveTableButton->setEnabled(false);
    fitLine->setText(tr("Zvolte počet cyklů a stiskněte Spustit."));
    showCounts();
    figures->refresh();
    showPressure();
}

void LawWindow::start()
{
    // One step for each cycle, to match the cycle count that the progressed signal passes to the
    // bar.
    progress->setRange(0, cyclesBox->value());
    progress->setValue(0);
    // A change in the size or pool box would reach runner.setRules through rulesChanged, in the
    // middle of a count.
    for (QSpinBox* box : {cyclesBox, sizeBox, poolBox})
        box->setEnabled(false);
    startButton->setEnabled(false);
    saveTableButton->setEnabled(false);
    cancelButton->setEnabled(true);
    // The Start button has just been disabled and cannot keep the focus. Cancel has to be enabled
    // before this call, as a disabled button does not take the focus; the space bar then stops the
    // run.
    cancelButton->setFocus();
    // Comes last, so that the controls are already in their running state when the runner's
    // signals arrive.
    runner.start(cyclesBox->value());
}

void LawWindow::reject()
{
    // Escape and the title bar's close button also end up here. During a run they stop the count
    // and leave the window open with what was counted so far.
    if (running()) {
        cancel();
    } else {
        QDialog::reject();
        // Only after the dialog has been hidden: returnActivationTo does nothing while the active
        // window is still visible.
        returnActivationTo(parentWidget());
    }
}

void LawWindow::cancel()
{
    // Only asks the runner to stop; the boxes and buttons are set back in finish, once the runner
    // reports its end.
    runner.cancel();
}

// Whether counted to the end or cancelled, the window shows every cycle counted.
void LawWindow::finish(bool cancelled)
{
    // Comes before the text for a cancelled run, since showResults writes the plain fit text to
    // the same line and would overwrite it.
    showResults();
    if (cancelled)
        fitLine->setText(
            tr("Zrušeno po %1 cyklech. %2").arg(runner.experiment().cycles()).arg(fitText()));
    for (QSpinBox* box : {cyclesBox, sizeBox, poolBox})
        box->setEnabled(true);
    startButton->setEnabled(true);
    cancelButton->setEnabled(false);
    // A run cancelled before its first cycle leaves nothing to save.
    saveTableButton->setEnabled(runner.experiment().cycles() > 0);
    startButton->setFocus();
    // Sent last, so that whoever listens finds the results shown and the controls ready for
    // another run.
    emit finished();
}

void LawWindow::showResults()
{
    // The pressure page is left out, as it depends on the rules alone and not on the count.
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
        // The count is a total over the whole run, while the law speaks of one cycle: 15000 copies
        // in 10000 cycles make a bar of 1.5. Without cycles the bar is 0 instead of a division by
        // zero.
        const double observedPerCycle =
            cycles > 0 ? double(counted.observedCopies()[rank]) / double(cycles) : 0;
        const double expected = expectedPerCycle[rank];
        // The two bars of a rank meet at its number: rank 3 has the observed one from 2.6 to 3 and
        // the exact one from 3 to 3.4, which leaves a gap of 0.2 before the next rank.
        const double x = double(rank + 1);
        chart->setFillColor(observedColor);
        chart->addBar(x - 0.4, 0, x, observedPerCycle, 10, 30);
        chart->setFillColor(exactColor);
        chart->addBar(x, 0, x + 0.4, expected, 10, 30);
        highest = std::max({highest, observedPerCycle, expected});
    }
    // One unit beyond the last rank, so that its bar, which reaches 0.4 past the number, is not
    // cut off.
    chart->setXRange(0, double(expectedPerCycle.size() + 1));
    // At least a tenth of headroom, rounded up to a whole tenth: a highest bar of 1.93 gives
    // 21.23, rounded up to 22, and the axis ends at 2.2.
    chart->setYRange(0, std::ceil(highest * 11) / 10);
    chart->redraw();
}

QString LawWindow::countsCell(int row, int column) const
{
    const LawExperiment& counted = runner.experiment();
    // Rows count from 0 and ranks from 1, so row 0 is the first rank, with the lowest fitness.
    const auto rank = std::size_t(row);
    const double cycles = double(counted.cycles());
    const double expected = counted.law().expectedCopies[rank];
    const double observed = double(counted.observedCopies()[rank]);
    const double poolSize = counted.poolSize();
    if (column == 0)
        return decimalText(counted.fitness()[rank], 15);
    // The fitness and the law's share do not depend on the count, so both are answered before the
    // test for zero cycles; the other three columns stay blank until something is counted.
    if (column == 4)
        return percentText(expected / poolSize);
    if (cycles == 0)
        return {};
    switch (column) {
    case 1:
        return decimalText(observed, 15);
    case 2:
        // Copies are divided by cycles and by places in the pool: 15000 copies in 10000 cycles
        // with 10 places are 0.15 of all places, or 15 %.
        return percentText(observed / cycles / poolSize);
    default:
        // Column 3, the law scaled up to the run: 1.5 expected copies a cycle come to 15000 over
        // 10000 cycles, to be compared with the observed total.
        return fixedDecimalText(expected * cycles, 2);
    }
}

QString LawWindow::figuresCell(int row, int column) const
{
    // Before the first cycle there is nothing observed, so the column is blank, while the two
    // exact columns are filled from the start.
    if (column == 0 && runner.experiment().cycles() == 0)
        return {};
    // This local copy hides the table model of the same name.
    const PoolFigures figures = column == 0   ? runner.experiment().observedFigures()
                                : column == 1 ? exactWithout
                                              : exactWith;
    // In the order of the row titles given in the constructor; a new row needs its place in both.
    const double values[] = {figures.bestExpectedCopies, figures.bestNeverChosen,
                             figures.expectedDistinct, figures.expectedPoolMeanFitness};
    return decimalText(values[row], 6);
}

QString LawWindow::pressureCell(int row, int column) const
{
    // Row 5 is odd, so without replacement, and 5 / 2 = 2 picks the third value, the distinct
    // individuals.
    const bool winnersLeave = row % 2 == 1;
    // The lookup takes pressures to hold the sizes with replacement first, in rising order, and
    // those without from index largestTournament on.
    const SelectionPressure& pressure =
        pressures[std::size_t((winnersLeave ? largestTournament : 0) + column)];
    const double values[] = {pressure.bestCopies,      pressure.bestNeverChosen,
                             pressure.distinct,        pressure.poolMeanFitness,
                             pressure.intensity,       pressure.diversityLoss};
    return fixedDecimalText(values[row / 2], 3);
}

// The chart of the pressure: each figure a line per rule, the size chosen a grey line across.
void LawWindow::showPressure()
{
    const int chosen = sizeBox->value();
    // The smallest size sits in column 0, hence the subtraction.
    pressureModel->setMarkedColumn(chosen - smallestTournament);
    pressureChart->clearItems();
    // Starting from 1 keeps the top of the axis at 1.1 or higher, however small the figures are.
    double highest = 1;
    for (const auto& [color, figure] :
         {std::pair{intensityColor, &SelectionPressure::intensity},
          std::pair{diversityColor, &SelectionPressure::diversityLoss}}) {
        pressureChart->setOutlineColor(color);
        for (const bool winnersLeave : {false, true}) {
            QList<QPointF> points;
            for (const SelectionPressure& pressure : pressures)
                if (pressure.winnersLeavePopulation == winnersLeave) {
                    points << QPointF(pressure.tournamentSize, pressure.*figure);
                    highest = std::max(highest, pressure.*figure);
                }
            pressureChart->addLine(points, winnersLeave ? Qt::DashLine : Qt::SolidLine);
        }
    }
    // Computed once all the lines are known, with the same headroom as in showCounts, because the
    // grey mark has to reach from 0 to the very top.
    const double top = std::ceil(highest * 11) / 10;
    pressureChart->setOutlineColor(markColor);
    pressureChart->addLine({QPointF(chosen, 0), QPointF(chosen, top)}, Qt::DashDotLine, false);
    // A unit of space on either side keeps the first and last sizes off the edges of the chart.
    pressureChart->setXRange(smallestTournament - 1, largestTournament + 1);
    pressureChart->setYRange(0, top);
    pressureChart->redraw();
}

QString LawWindow::fitText() const
{
    const ChiSquaredFit fit = runner.experiment().fit();
    QString text = tr("Chí-kvadrát %1 při %2 stupních volnosti, p = %3. ")
                       .arg(decimalText(fit.statistic, 4))
                       .arg(fit.degreesOfFreedom)
                       .arg(decimalText(fit.pValue, 3));
    // A p of exactly 0.05 still counts as agreement; only a smaller one is reported as a
    // deviation.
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
    // The titles stand in the order of the columns lawCsv writes. The format is read from the
    // regional settings at each call.
    return lawCsv(runner.experiment(), CsvFormat::forSpreadsheet(QLocale()),
                  {tr("Pořadí"), tr("Fitness"), tr("Pozorováno"), tr("Podle zákona"),
                   tr("Podíl pozorovaný"), tr("Podíl podle zákona")});
}

QByteArray LawWindow::picturePng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Draws this window with the tab now open, not the screen, so a window lying over it does not
    // show in the picture. The format is named because a buffer has no file name to tell it.
    grab().save(&buffer, "PNG");
    return png;
}

bool LawWindow::writeFile(const QString& fileName, const QByteArray& content)
{
    const QString why = writeWholeFile(fileName, content);
    // writeWholeFile gives back the reason for a failure, which the message passes on; no reason
    // means that the file was written.
    if (!why.isEmpty())
        dialogBoxes().showMessage(tr("Soubor %1 se nepodařilo uložit: %2").arg(fileName, why));
    return why.isEmpty();
}

void LawWindow::offerFile(const QString& title, const QString& extension, const QString& filter,
                          const QByteArray& content)
{
    // The lesson's number goes into the name, as in -law-7.csv for lesson 7, so that a saved file
    // tells which lesson to run again.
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
    // No name means that the user closed the dialog without choosing; nothing is written and no
    // message appears.
    if (!fileName.isEmpty())
        writeFile(fileName, content);
#endif
}

#include "moc_LawWindow.cpp"
