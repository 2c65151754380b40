#include "TfrmTable.h"

#include "AlignLayout.h"
#include "AlignSplitter.h"
#include "RandomSource.h"
#include "TNTabEd.h"
#include "TPanel.h"
#include "TfrmRChart.h"

#include "PixelFont.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr QSize clientSize{951, 580};
constexpr int descriptionHeight = 49;
constexpr int buttonBandHeight = 41;
constexpr int tableAreaWidth = 545;
constexpr int table1Height = 254;
constexpr int chart1Height = 256;
constexpr int splitterThickness = 3;
constexpr QRect buttonPlace{427, 9, 145, 25};

// Layouts place children within a panel's bevel, since the bevel is the panel's margin.
void fill(QWidget* owner, QWidget* child)
{
    (new AlignLayout(owner))->addWidget(child, AlignLayout::Edge::Fill);
}
} // namespace

TfrmTable::TfrmTable(const ProgramVariant& variant, std::unique_ptr<RandomSource> randomSource,
                     QWidget* parent)
    : QWidget(parent)
    , variant(variant)
    , random(randomSource ? std::move(randomSource) : std::make_unique<ClockSeededRandom>())
{
    TMyRealVect::SetHeaderColumnWidth(variant.vectorHeaderColumn);
    buildControls();
    FormCreate();
}

TfrmTable::~TfrmTable() = default;

void TfrmTable::buildControls()
{
    setObjectName(QStringLiteral("frmTable"));
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(clientSize);
    move(0, 0);

    auto* window = new AlignLayout(this);

    pnlPopisLabel = new TPanel(QStringLiteral("pnlPopisLabel"), this);
    lblPopis = new QLabel(variant.initialDescription, pnlPopisLabel);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setAlignment(Qt::AlignCenter);
    lblPopis->setWordWrap(true);
    QFont descriptionFont = PixelFont(QStringLiteral("Tahoma"), 17, true);
    descriptionFont.setUnderline(true);
    lblPopis->setFont(descriptionFont);
    fill(pnlPopisLabel, lblPopis);
    window->addWidget(pnlPopisLabel, AlignLayout::Edge::Top, descriptionHeight);

    Panel4 = new TPanel(QStringLiteral("Panel4"), this);
    Button3 = new QPushButton(QStringLiteral("Přehrát"), Panel4);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));
    Button3->setGeometry(buttonPlace);
    // The whole demonstration runs from the keyboard: Enter or Space presses the button.
    Button3->setDefault(true);
    Button3->setFocus();
    window->addWidget(Panel4, AlignLayout::Edge::Bottom, buttonBandHeight);

    pnlTabulkaNTabEd = new TPanel(QStringLiteral("pnlTabulkaNTabEd"), this);
    window->addWidget(pnlTabulkaNTabEd, AlignLayout::Edge::Left, tableAreaWidth);
    Splitter3 = new AlignSplitter(QStringLiteral("Splitter3"), window, pnlTabulkaNTabEd, this);
    window->addWidget(Splitter3, AlignLayout::Edge::Left, splitterThickness);
    pnlGrafChart = new TPanel(QStringLiteral("pnlGrafChart"), this);
    window->addWidget(pnlGrafChart, AlignLayout::Edge::Fill);

    auto* tables = new AlignLayout(pnlTabulkaNTabEd);
    pnlTabulka1NTabEd = new TPanel(QStringLiteral("pnlTabulka1NTabEd"), pnlTabulkaNTabEd);
    NTabEdTabulka1 = new TNTabEd(pnlTabulka1NTabEd);
    NTabEdTabulka1->setObjectName(QStringLiteral("NTabEdTabulka1"));
    fill(pnlTabulka1NTabEd, NTabEdTabulka1);
    tables->addWidget(pnlTabulka1NTabEd, AlignLayout::Edge::Top, table1Height);
    spltrTabulka = new AlignSplitter(QStringLiteral("spltrTabulka"), tables, pnlTabulka1NTabEd,
                                     pnlTabulkaNTabEd);
    tables->addWidget(spltrTabulka, AlignLayout::Edge::Top, splitterThickness);
    pnlTabulka2NTabEd = new TPanel(QStringLiteral("pnlTabulka2NTabEd"), pnlTabulkaNTabEd);
    NTabEdTabulka2 = new TNTabEd(pnlTabulka2NTabEd);
    NTabEdTabulka2->setObjectName(QStringLiteral("NTabEdTabulka2"));
    fill(pnlTabulka2NTabEd, NTabEdTabulka2);
    tables->addWidget(pnlTabulka2NTabEd, AlignLayout::Edge::Fill);

    auto* charts = new AlignLayout(pnlGrafChart);
    pnlChart1 = new TPanel(QStringLiteral("pnlChart1"), pnlGrafChart);
    Chart1 = new TPanel(QStringLiteral("Chart1"), pnlChart1);
    fill(pnlChart1, Chart1);
    charts->addWidget(pnlChart1, AlignLayout::Edge::Top, chart1Height);
    Splitter2 = new AlignSplitter(QStringLiteral("Splitter2"), charts, pnlChart1, pnlGrafChart);
    charts->addWidget(Splitter2, AlignLayout::Edge::Top, splitterThickness);
    pnlChart2 = new TPanel(QStringLiteral("pnlChart2"), pnlGrafChart);
    Chart2 = new TPanel(QStringLiteral("Chart2"), pnlChart2);
    fill(pnlChart2, Chart2);
    charts->addWidget(pnlChart2, AlignLayout::Edge::Fill);

    connect(Button3, &QPushButton::clicked, this, &TfrmTable::Button3Click);
}

void TfrmTable::FormCreate()
{
    setWindowTitle(variant.windowTitle);
    state.StepNo = 1;
    pnlTabulkaNTabEd->hide();
    pnlGrafChart->hide();
    // Created hidden and not yet placed into their panels: steps 2 and 6 dock them.
    state.ChartWin1 = new TfrmRChart(Chart1);
    state.ChartWin1->hide();
    state.ChartWin2 = new TfrmRChart(Chart2);
    state.ChartWin2->hide();
    state.m = 8;
    state.mMp = 4;
    state.k = 4;
}

void TfrmTable::Button3Click()
{
    if (state.StepNo <= 6) {
        Button3->setText(QStringLiteral("Další krok"));
    } else {
        state.StepNo = 0;
        lblPopis->setText(QStringLiteral("Stiskni tlačítko přehrát."));
        Button3->setText(QStringLiteral("Přehrát"));
        pnlTabulkaNTabEd->hide();
        pnlGrafChart->hide();
    }
    ZkracenyVyber();
    ++state.StepNo;
}

void TfrmTable::ZkracenyVyber()
{
    switch (state.StepNo) {
    case 1:
        ShowInputPopulation();
        break;
    case 2:
        ShowPopulationFitness();
        break;
    case 3:
        SortPopulation();
        break;
    case 4:
        RunTournaments();
        break;
    case 5:
        ShowMatingPool();
        break;
    case 6:
        ShowMatingPoolFitness();
        break;
    default:
        break;
    }
}

void TfrmTable::RelabelRows(int count, const QString& suffix)
{
    state.RowNames->Clear();
    for (int i = 1; i <= count; ++i)
        state.RowNames->AddListItem(QString::number(i) + suffix);
}
