#include "TfrmRChart.h"

#include "BarColors.h"
#include "TMyRealVect.h"
#include "TNTabEd.h"
#include "TPanel.h"
#include "TRChart.h"

#include "PixelFont.h"
#include <QGuiApplication>

#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <limits>

namespace {
constexpr QSize designSize{1008, 433};
constexpr int captionHeight = 36;
constexpr int tableHeight = 71;

// No margins and no spacing: the children fill the owner's client area (inside a panel's
// bevel).
QVBoxLayout* fillingLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

struct Extent
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
};

Extent extentOf(const TMyRealVect& vector)
{
    Extent extent;
    const int length = vector.GetListLength();
    for (int i = 1; i <= length; ++i) {
        const double value = vector.GetListItem(i);
        if (value < extent.low)
            extent.low = value;
        if (value > extent.high)
            extent.high = value;
    }
    // A vector without values gives its axis the range around 0, rather than an infinite one.
    if (extent.low > extent.high)
        extent = {0.0, 0.0};
    return extent;
}
} // namespace

TfrmRChart::TfrmRChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRChart"));
    setWindowTitle(QStringLiteral("Graf"));
    setFont(PixelFont(QStringLiteral("Arial"), 13));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setMouseTracking(true);
    resize(designSize);

    pnlLabel = new TPanel(QStringLiteral("pnlLabel"), this);
    pnlLabel->setFixedHeight(captionHeight);
    Label1 = new QLabel(QStringLiteral("Graf"), pnlLabel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(PixelFont(QStringLiteral("Arial"), 15, true));
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    fillingLayout(pnlLabel)->addWidget(Label1);

    Panel5 = new TPanel(QStringLiteral("Panel5"), this);
    Splitter1 = new QSplitter(Qt::Vertical, Panel5);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(1);
    Splitter1->setChildrenCollapsible(false);

    Panel2 = new TPanel(QStringLiteral("Panel2"), Splitter1);
    ExportChart = new TRChart(Panel2);
    ExportChart->setObjectName(QStringLiteral("ExportChart"));
    fillingLayout(Panel2)->addWidget(ExportChart);

    Panel3 = new TPanel(QStringLiteral("Panel3"), Splitter1);
    NTabEd1 = new TNTabEd(Panel3);
    NTabEd1->setObjectName(QStringLiteral("NTabEd1"));
    // The table's own minimum (header, row and scroll bar) would hold its panel above the
    // design height; the splitter may squeeze it further.
    NTabEd1->setMinimumHeight(1);
    fillingLayout(Panel3)->addWidget(NTabEd1);

    Splitter1->addWidget(Panel2);
    Splitter1->addWidget(Panel3);
    Splitter1->handle(1)->setCursor(Qt::SizeVerCursor);
    // The chart takes every change of height; the table keeps its own.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({designSize.height() - captionHeight - tableHeight, tableHeight});
    fillingLayout(Panel5)->addWidget(Splitter1);

    QVBoxLayout* layout = fillingLayout(this);
    layout->addWidget(pnlLabel);
    layout->addWidget(Panel5, 1);

    if (parent) {
        // A window owned by a panel stays out of sight, even when the panel shows, until it
        // is docked.
        hide();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TfrmRChart::DisplayChart(int BarDepth, int BarAngle, double Factor, const TMyRealVect& XVect,
                              const TMyRealVect& YVect)
{
    const Extent x = extentOf(XVect);
    const Extent y = extentOf(YVect);
    YVect.TNTabEdView(*NTabEd1);
    ExportChart->ClearItems();
    ExportChart->SetXRange(x.low - 5, x.high + 5);
    ExportChart->SetXTitle(XVect.GetTitle());
    ExportChart->SetYRange(y.low - 5, y.high + 5);
    ExportChart->SetYTitle(YVect.GetTitle());
    ExportChart->SetOutlineColor(Qt::black);
    // An empty YVect says so once more here and gives no bars.
    const int bars = YVect.GetListLength();
    for (int k = 1; k <= bars; ++k) {
        ExportChart->SetFillColor(BarColor(k));
        ExportChart->AddBar(k - 0.4, 0.0, k + 0.4, Factor * YVect.GetListItem(k), BarDepth,
                            BarAngle);
    }
    ExportChart->Redraw();
}

void TfrmRChart::DockInto(QWidget* host)
{
    if (parentWidget() != host || isWindow())
        setParent(host, Qt::Widget);
    QLayout* layout = host->layout();
    if (!layout)
        layout = fillingLayout(host);
    if (layout->indexOf(this) < 0)
        layout->addWidget(this);
    show();
}

void TfrmRChart::mouseMoveEvent(QMouseEvent* event)
{
    FormMouseMove();
    QWidget::mouseMoveEvent(event);
}

void TfrmRChart::FormMouseMove()
{
    setCursor(Qt::ArrowCursor);
}
