// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/LawWindow.h"

#include "app/ActivationReturn.h"
#include "app/StartOptions.h"
#include "app/law/CountsPage.h"
#include "app/law/FiguresPage.h"
#include "app/law/LawFiles.h"
#include "app/law/LawWidgets.h"
#include "app/law/PressurePage.h"
#include "demo/DemoSteps.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The window's size on a screen with room for it, in its pixels at 100 %; on a smaller screen,
// or zoomed for a projector, it takes what the screen has.
constexpr QSize designSize(960, 600);
// What the window's frame and title bar take beside its contents, where the system has not said.
constexpr QSize frameAllowance(16, 48);

QSpinBox* sizeSpinBox(const char* name, int least, int most, int value)
{
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    // The range goes before the value: a new spin box allows 0 to 99 and would clamp a value
    // outside that.
    box->setRange(least, most);
    box->setValue(value);
    return box;
}
} // namespace

// The runner is made before the pages that take a reference to it, and the boxes get their first
// values before buildControls() connects them, so construction sets off no rulesChanged(). The
// variant is held by reference and must outlive the window.
LawWindow::LawWindow(const ProgramVariant& variant, std::uint64_t lesson, QWidget* parent)
    : QDialog(parent)
    , variant(variant)
    , lesson(lesson)
    , runner(*this, demoTournamentRules(variant), demoSortedFitness(), lesson)
    , cyclesBox(new QSpinBox)
    , sizeBox(sizeSpinBox("tournamentSize", smallestTournament, largestTournament,
                          demoTournamentRules(variant).contestants))
    , poolBox(sizeSpinBox("pool", smallestPool, largestPool,
                          demoTournamentRules(variant).tournaments))
    , startButton(new QPushButton(tr("Spustit")))
    , cancelButton(new QPushButton(tr("Zrušit")))
    , progress(new QProgressBar)
    , countsPage(new CountsPage(runner, variant.winnersLeavePopulation))
    , figuresPage(new FiguresPage(runner, demoTournamentRules(variant)))
    , pressurePage(new PressurePage(demoTournamentRules(variant).tournaments))
    , pages(new QTabWidget)
    , saveTableButton(new QPushButton(tr("Uložit tabulku (CSV)…")))
    , savePictureButton(new QPushButton(tr("Uložit obrázek (PNG)…")))
{
    setObjectName(QStringLiteral("LawWindow"));
    setWindowTitle(
        tr("Zákon turnajové selekce %1 – %2")
            .arg(ruleName(variant.winnersLeavePopulation), QCoreApplication::applicationName()));
    buildControls();
    // The bar counts in cycles; they fit an int, as start() takes their number from a spin box.
    connect(&runner, &LawRunner::progressed, this,
            [this] { progress->setValue(int(runner.experiment().cycles())); });
    connect(&runner, &LawRunner::resultsDue, this, &LawWindow::showResults);
    connect(&runner, &LawRunner::finished, this, &LawWindow::finish);
    countsPage->showCount();
    pressurePage->showSizes(sizeBox->value(), poolBox->value());
    resize(fittingSize());
}

LawWindow::~LawWindow() = default;

LawWindow::Parts LawWindow::parts() const
{
    // Filled by position, so the order must be that of Parts: two spin boxes swapped would still
    // compile.
    return {cyclesBox,
            sizeBox,
            poolBox,
            startButton,
            cancelButton,
            progress,
            countsPage->table(),
            countsPage->chart(),
            countsPage->fitLine(),
            figuresPage->table(),
            pressurePage->table(),
            pressurePage->chart(),
            pages,
            saveTableButton};
}
void LawWindow::buildControls()
{
    auto* about = wrappedLabel(
        tr("Populace setříděná ve 3. kroku a v každém cyklu tolik turnajů %1, kolik míst má "
           "populace k páření. Pořadí 1 je jedinec s nejnižší fitness: v turnaji vítězí nejnižší "
           "fitness. Turnaj s k = 1 soupeřem je bez tlaku selekce: každý jedinec má stejnou šanci.")
            .arg(ruleName(variant.winnersLeavePopulation)));

    cyclesBox->setObjectName(QStringLiteral("cycles"));
    cyclesBox->setRange(int(fewestLawCycles), int(mostLawCycles));
    cyclesBox->setSingleStep(1000);
    cyclesBox->setValue(10000);
    cyclesBox->setGroupSeparatorShown(false);
    auto* runRow = new QHBoxLayout;
    for (const auto& [text, box] : {std::pair{tr("&Počet cyklů:"), cyclesBox},
                                    std::pair{tr("&Velikost turnaje k:"), sizeBox},
                                    std::pair{tr("&Turnajů v cyklu:"), poolBox}}) {
        auto* label = new QLabel(text);
        label->setBuddy(box);
        runRow->addWidget(label);
        runRow->addWidget(box);
    }
    startButton->setObjectName(QStringLiteral("start"));
    startButton->setDefault(true);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    cancelButton->setEnabled(false);
    progress->setObjectName(QStringLiteral("progress"));
    // Empty at rest: a range of 0 to 0 would show a busy bar instead.
    progress->setRange(0, 1);
    progress->setValue(0);
    progress->setAccessibleName(tr("Průběh"));
    runRow->addWidget(startButton);
    runRow->addWidget(cancelButton);
    runRow->addWidget(progress, 1);

    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(countsPage, tr("Počty podle pořadí"));
    pages->addTab(figuresPage, tr("Čísla pro výklad"));
    pages->addTab(pressurePage, tr("Tlak selekce"));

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
    layout->addWidget(pages, 1);
    layout->addLayout(buttonRow);

    connect(startButton, &QPushButton::clicked, this, &LawWindow::start);
    connect(cancelButton, &QPushButton::clicked, this, &LawWindow::cancel);
    // The cycles box is left out: its value is read in start() and does not alter the rules.
    for (QSpinBox* box : {sizeBox, poolBox})
        connect(box, &QSpinBox::valueChanged, this, &LawWindow::rulesChanged);
    connect(saveTableButton, &QPushButton::clicked, this, [this] {
        const CsvFormat format = CsvFormat::forSpreadsheet(QLocale());
        offerFile(this, tr("Uložit tabulku"), suggestedFileName(QStringLiteral("csv")),
                  tr("Tabulka CSV pro tabulkový procesor: pole oddělená „%1“, desetinná „%2“ "
                     "(*.csv)")
                      .arg(format.separator)
                      .arg(format.decimalPoint),
                  spreadsheetTable(runner.experiment()));
    });
    connect(savePictureButton, &QPushButton::clicked, this, [this] {
        // The picture is drawn as an argument, before offerFile() runs, so nothing that call opens
        // can be in it.
        offerFile(this, tr("Uložit obrázek"), suggestedFileName(QStringLiteral("png")),
                  tr("Obrázek PNG (*.png)"), picturePng(*this));
    });
    // Through reject(), so during a run this button cancels and leaves the window open; a second
    // press closes it.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // A dialog's buttons would otherwise take over Enter while they have the focus; this leaves it
    // to the start button.
    for (QPushButton* button : {closeButton, saveTableButton, savePictureButton, cancelButton})
        button->setAutoDefault(false);
}

// The window's size: its design where the screen has room, or what the screen has.
QSize LawWindow::fittingSize() const
{
    const QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const QSize room = shownOn->availableGeometry().size() - frameAllowance;
    // The least size is applied last and wins. An available 800 by 480 leaves room for 784 by 432,
    // which is the result unless the layout needs more; 1280 by 720 leaves 1264 by 672, so the
    // design's 960 by 600 stands.
    return designSize.boundedTo(room).expandedTo(minimumSizeHint());
}

TournamentRules LawWindow::chosenRules() const
{
    // Filled by position: the tournaments in a cycle, then the contestants in a tournament. The
    // two numbers swapped would still compile.
    return {poolBox->value(), sizeBox->value(), variant.winnersLeavePopulation};
}

void LawWindow::rulesChanged()
{
    const TournamentRules rules = chosenRules();
    // If a count is running, this ends it first, and finish() shows the old count before the call
    // returns; so the widgets are reset only afterwards. The old experiment is destroyed here, and
    // a reference kept to it would dangle.
    runner.setRules(rules);
    progress->setRange(0, 1);
    progress->setValue(0);
    saveTableButton->setEnabled(false);
    countsPage->showPrompt();
    countsPage->showCount();
    figuresPage->setRules(rules);
    pressurePage->showSizes(rules.contestants, rules.tournaments);
}

void LawWindow::start()
{
    progress->setRange(0, cyclesBox->value());
    progress->setValue(0);
    // Locked until finish(), so that the boxes go on naming the rules and the number of cycles of
    // the count shown.
    for (QSpinBox* box : {cyclesBox, sizeBox, poolBox})
        box->setEnabled(false);
    startButton->setEnabled(false);
    saveTableButton->setEnabled(false);
    cancelButton->setEnabled(true);
    // The start button, now disabled, cannot keep the focus; the cancel button has to be enabled
    // before it can take it.
    cancelButton->setFocus();
    // The first slice comes from a timer, so no signal of the new run arrives before this call
    // returns.
    runner.start(cyclesBox->value());
}

void LawWindow::reject()
{
    // Cancelling stops the runner before it returns, so the next Escape finds no run and closes
    // the window.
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
    // After the results, so that the note of the cancelling is the last thing put on the page.
    if (cancelled)
        countsPage->showCancelled();
    for (QSpinBox* box : {cyclesBox, sizeBox, poolBox})
        box->setEnabled(true);
    startButton->setEnabled(true);
    cancelButton->setEnabled(false);
    // A run cancelled before its first slice has counted no cycles and leaves no counts to save.
    saveTableButton->setEnabled(runner.experiment().cycles() > 0);
    startButton->setFocus();
    // Last, so that listeners find the runner stopped and the controls ready for another run.
    emit finished();
}

// While a run goes on, the runner times this call and weighs its cost in deciding when the results
// are next due, so the connection must stay direct, not queued. The pressure page is left out: its
// figures do not depend on the count.
void LawWindow::showResults()
{
    countsPage->showCount();
    countsPage->showFit();
    figuresPage->showCount();
}

bool LawWindow::saveTable(const QString& fileName)
{
    return writeFileOrSay(fileName, spreadsheetTable(runner.experiment()));
}

bool LawWindow::savePicture(const QString& fileName)
{
    return writeFileOrSay(fileName, picturePng(*this));
}

// The program's name and the lesson, so that the files of two lessons stand apart.
QString LawWindow::suggestedFileName(const QString& extension) const
{
    // Lesson 7 and the extension csv give a name that ends in -law-7.csv.
    return QStringLiteral("%1-law-%2.%3")
        .arg(QCoreApplication::applicationName())
        .arg(lesson)
        .arg(extension);
}

#include "moc_LawWindow.cpp"
