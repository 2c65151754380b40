// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TfrmTable.h"

#include "app/ActivationReturn.h"
#include "app/DescriptionLine.h"
#include "app/HelpBox.h"
#include "app/WindowDesign.h"
#include "app/WindowKeys.h"
#include "app/law/LawWindow.h"
#include "chart/TfrmRChart.h"
#include "components/layout/BorderSplitter.h"
#include "components/layout/FillLayout.h"
#include "components/layout/SplitBand.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"
#include "containers/UnattendedDialogBoxes.h"

#include "components/fonts/PixelFont.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {
constexpr int descriptionHeight = 49;
constexpr int buttonBandHeight = 41;
constexpr int tableAreaWidth = 545;
constexpr int table1Height = 254;
constexpr int chart1Height = 256;
constexpr QRect buttonPlace{427, 9, 145, 25};

// The window's font is set before its controls are made: an item view takes the font of its
// parent only when it is made, not when the parent's font changes later.
QWidget* designedWindow(QWidget* window)
{
    window->setObjectName(QStringLiteral("frmTable"));
    window->setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    window->setBackgroundRole(QPalette::Button);
    window->setAutoFillBackground(true);
    window->resize(windowDesign);
    window->move(0, 0);
    return window;
}

TPanel* panel(const char* name, QWidget* parent)
{
    return new TPanel(QString::fromLatin1(name), parent);
}

BorderSplitter* splitter(const char* name, Qt::Orientation orientation, QWidget* resized,
                         int extent)
{
    return new BorderSplitter(QString::fromLatin1(name), orientation, resized, extent,
                              resized->parentWidget());
}

QBoxLayout* stackedLayout(QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

TfrmTable::TfrmTable(const ProgramVariant& variant, std::unique_ptr<RandomSource> random,
                     QWidget* parent, std::uint64_t lesson)
    : QWidget(parent)
    , pnlPopisLabel(panel("pnlPopisLabel", designedWindow(this)))
    , lblPopis(new DescriptionLine(variant.initialDescription(), pnlPopisLabel))
    , pnlTabulkaNTabEd(panel("pnlTabulkaNTabEd", this))
    , pnlTabulka1NTabEd(panel("pnlTabulka1NTabEd", pnlTabulkaNTabEd))
    , NTabEdTabulka1(pnlTabulka1NTabEd, "NTabEdTabulka1", tr("Tabulka 1"))
    , spltrTabulka(splitter("spltrTabulka", Qt::Vertical, pnlTabulka1NTabEd, table1Height))
    , pnlTabulka2NTabEd(panel("pnlTabulka2NTabEd", pnlTabulkaNTabEd))
    , NTabEdTabulka2(pnlTabulka2NTabEd, "NTabEdTabulka2", tr("Tabulka 2"))
    , Splitter3(splitter("Splitter3", Qt::Horizontal, pnlTabulkaNTabEd, tableAreaWidth))
    , pnlGrafChart(panel("pnlGrafChart", this))
    , pnlChart1(panel("pnlChart1", pnlGrafChart))
    , Chart1(panel("Chart1", pnlChart1))
    , Splitter2(splitter("Splitter2", Qt::Vertical, pnlChart1, chart1Height))
    , pnlChart2(panel("pnlChart2", pnlGrafChart))
    , Chart2(panel("Chart2", pnlChart2))
    , Panel4(panel("Panel4", this))
    , Button3(new QPushButton(tr("Přehrát"), Panel4))
    , steps(variant, *this, std::move(random), lesson)
{
    buildControls();
    addShortcuts();
    FormCreate();
}

TfrmTable::~TfrmTable() = default;

void TfrmTable::buildControls()
{
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setAlignment(Qt::AlignCenter);
    lblPopis->setWordWrap(true);
    QFont descriptionFont = pixelFont(QStringLiteral("Tahoma"), 17, true);
    descriptionFont.setUnderline(true);
    lblPopis->setFont(descriptionFont);
    new FillLayout(pnlPopisLabel, lblPopis);
    pnlPopisLabel->setFixedHeight(descriptionHeight);

    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    Button3->setGeometry(buttonPlace);
    // The whole demonstration runs from the keyboard: Enter or Space presses the button.
    Button3->setDefault(true);
    Button3->setFocus();
    Button3->setAccessibleDescription(lblPopis->text());
    Panel4->setFixedHeight(buttonBandHeight);
    // The button keeps its place as the window shrinks; the smallest window still shows it whole.
    Panel4->setMinimumWidth(buttonPlace.right() + 1 + Panel4->frameWidth());

    new FillLayout(pnlChart1, Chart1);
    new FillLayout(pnlChart2, Chart2);
    pnlTabulkaNTabEd->setLayout(new SplitBand(pnlTabulka1NTabEd, spltrTabulka, pnlTabulka2NTabEd));
    pnlGrafChart->setLayout(new SplitBand(pnlChart1, Splitter2, pnlChart2));

    QBoxLayout* window = stackedLayout(QBoxLayout::TopToBottom);
    window->addWidget(pnlPopisLabel);
    window->addLayout(new SplitBand(pnlTabulkaNTabEd, Splitter3, pnlGrafChart), 1);
    window->addWidget(Panel4);
    setLayout(window);

    connect(Button3, &QPushButton::clicked, this, &TfrmTable::Button3Click);
}

// The keys a teacher needs beside the button; F1 lists them.
void TfrmTable::addShortcuts()
{
    for (const KeyLine& line : windowKeys())
        for (const KeyLine::Shortcut& shortcut : line.shortcuts)
            connect(new QShortcut(shortcut.key, this), &QShortcut::activated, this,
                    [this, action = shortcut.action] { action(*this); });
}

void TfrmTable::FormCreate()
{
    setWindowTitle(steps.variant().windowTitle());
    pnlTabulkaNTabEd->hide();
    pnlGrafChart->hide();
    // Owned by their panels, they stay hidden until steps 2 and 6 dock them.
    ChartWin1 = new TfrmRChart(Chart1);
    ChartWin2 = new TfrmRChart(Chart2);
    ChartWin1->setAccessibleName(tr("Graf 1"));
    ChartWin2->setAccessibleName(tr("Graf 2"));
}

void TfrmTable::Button3Click()
{
    if (steps.stepNo() <= 6) {
        Button3->setText(tr("Další krok"));
    } else {
        steps.reset();
        Button3->setText(tr("Přehrát"));
    }
    ZkracenyVyber();
    steps.advance();
    emit shownAnew();
}

void TfrmTable::stepBack()
{
    if (!steps.stepBack())
        return;
    showCaption();
    keepTabOrder();
    emit shownAnew();
}

// The button reads "Přehrát" at the start of a cycle and "Další krok" within it.
void TfrmTable::showCaption()
{
    Button3->setText(steps.stepNo() == 1 ? tr("Přehrát") : tr("Další krok"));
}

TfrmTable::Place TfrmTable::place() const
{
    return {steps.cycle(), std::min(steps.stepNo() - 1, 6)};
}

void TfrmTable::restore(Place place)
{
    UnattendedDialogBoxes unseen;
    ScopedDialogBoxes quiet(unseen);
    steps.showAgain(place.cycle, place.lastStep);
    showCaption();
    keepTabOrder();
}

void TfrmTable::showHelp()
{
    HelpBox help(steps.lesson(), language, this);
    connect(&help, &HelpBox::languageChosen, this, &TfrmTable::languageRequested);
    help.exec();
    returnActivationTo(this);
}

void TfrmTable::showLaw()
{
    if (!lawWindow) {
        lawWindow = new LawWindow(steps.variant(), steps.lesson(), this);
        connect(lawWindow, &LawWindow::finished, this, [this] { emit lawCounted(*lawWindow); });
    }
    lawWindow->show();
    lawWindow->raise();
    lawWindow->activateWindow();
}

void TfrmTable::ZkracenyVyber()
{
    steps.runStep();
    keepTabOrder();
}

TfrmRChart* TfrmTable::chartWindow(int number) const
{
    return number == 1 ? ChartWin1 : ChartWin2;
}

TfrmTable::Parts TfrmTable::parts() const
{
    return {pnlPopisLabel,
            lblPopis,
            pnlTabulkaNTabEd,
            pnlTabulka1NTabEd,
            NTabEdTabulka1.existingTable(),
            spltrTabulka,
            pnlTabulka2NTabEd,
            NTabEdTabulka2.existingTable(),
            Splitter3,
            pnlGrafChart,
            pnlChart1,
            Chart1,
            Splitter2,
            pnlChart2,
            Chart2,
            Panel4,
            Button3,
            ChartWin1,
            ChartWin2};
}

void TfrmTable::makeControlsAhead()
{
    // A panel table is made the first time it is reached.
    *NTabEdTabulka1;
    *NTabEdTabulka2;
    for (TfrmRChart* chart : {ChartWin1, ChartWin2})
        chart->ensureControls();
    keepTabOrder();
}

QRect TfrmTable::keptInSight() const
{
    if (!pnlTabulka2NTabEd->isVisible())
        return {};
    return {pnlTabulka2NTabEd->mapToGlobal(QPoint(0, 0)), pnlTabulka2NTabEd->size()};
}

// Tables made when first needed join the end of the focus chain; Tab still goes from the
// button through the window's tables to the charts' tables, as if all were made at start.
void TfrmTable::keepTabOrder()
{
    QList<QWidget*> chain{Button3, NTabEdTabulka1.existingTable(), NTabEdTabulka2.existingTable()};
    for (const TfrmRChart* chart : {ChartWin1, ChartWin2})
        chain.append(chart->parts().NTabEd1);
    chain.removeAll(nullptr);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TfrmTable::describe(const QString& text)
{
    lblPopis->describe(text);
    // The button keeps the focus from step to step: coming back to it, a screen reader reads
    // the step it has done, even while one of the step's boxes is open.
    Button3->setAccessibleDescription(text);
}

void TfrmTable::setAreaVisible(Area area, bool visible)
{
    TPanel* const panels[] = {pnlTabulkaNTabEd, pnlTabulka2NTabEd, pnlGrafChart, pnlChart2};
    panels[int(area)]->setVisible(visible);
}

NumericTable& TfrmTable::table(int number)
{
    return *(number == 1 ? NTabEdTabulka1 : NTabEdTabulka2);
}

// Filled before it is docked: a window shown for the first time then paints its table and
// chart once, at their docked size, rather than once at its design size and again docked.
void TfrmTable::displayChart(int number, int BarDepth, int BarAngle, double Factor,
                             const TMyRealVect& XVect, const TMyRealVect& YVect)
{
    TfrmRChart* chart = chartWindow(number);
    chart->DisplayChart(BarDepth, BarAngle, Factor, XVect, YVect);
    chart->dockInto(number == 1 ? Chart1 : Chart2);
}

void TfrmTable::setChartCaption(int number, const QString& caption)
{
    chartWindow(number)->setCaption(caption);
}

void TfrmTable::redrawChart(int number)
{
    chartWindow(number)->redrawChart();
}

#include "moc_TfrmTable.cpp"
