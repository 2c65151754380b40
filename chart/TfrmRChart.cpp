// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/TfrmRChart.h"

#include "chart/BarColors.h"
#include "components/chart/TRChart.h"
#include "components/layout/FillLayout.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"
#include "containers/TMyRealVect.h"

#include "components/fonts/PixelFont.h"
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

// The window's font is set before its controls are made: an item view takes the font of its
// parent only when it is made, not when the parent's font changes later.
void designWindow(QWidget* window)
{
    window->setObjectName(QStringLiteral("frmRChart"));
    window->setWindowTitle(TfrmRChart::tr("Graf"));
    window->setFont(pixelFont(QStringLiteral("Arial"), 13));
    window->setBackgroundRole(QPalette::Button);
    window->setAutoFillBackground(true);
    window->setMouseTracking(true);
    window->resize(designSize);
}

template <typename Control> Control* control(const char* name, Control* made)
{
    made->setObjectName(QString::fromLatin1(name));
    return made;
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
    designWindow(this);
    if (parent) {
        // A window owned by a panel stays out of sight, even when the panel shows, until it
        // is docked.
        hide();
        return;
    }
    buildControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmRChart::setVisible(bool visible)
{
    if (visible)
        ensureControls();
    QWidget::setVisible(visible);
}

void TfrmRChart::ensureControls()
{
    if (!pnlLabel)
        buildControls();
}

// Made after the window's font is set, so that the table takes that font.
void TfrmRChart::buildControls()
{
    pnlLabel = new TPanel(QStringLiteral("pnlLabel"), this);
    Label1 = control("Label1", new QLabel(tr("Graf"), pnlLabel));
    Panel5 = new TPanel(QStringLiteral("Panel5"), this);
    Splitter1 = control("Splitter1", new QSplitter(Qt::Vertical, Panel5));
    Panel2 = new TPanel(QStringLiteral("Panel2"), Splitter1);
    ExportChart = control("ExportChart", new TRChart(Panel2));
    Panel3 = new TPanel(QStringLiteral("Panel3"), Splitter1);
    NTabEd1 = control("NTabEd1", new TNTabEd(Panel3));

    pnlLabel->setFixedHeight(captionHeight);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(pixelFont(QStringLiteral("Arial"), 15, true));
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    new FillLayout(pnlLabel, Label1);
    ExportChart->setAccessibleName(Label1->text());
    NTabEd1->setAccessibleName(tr("Tabulka grafu"));

    Splitter1->setHandleWidth(1);
    Splitter1->setChildrenCollapsible(false);
    // The chart is never squeezed below its margins and the smallest plot: a smaller panel
    // clips it, and the table below keeps its height.
    ExportChart->setMinimumSize(ExportChart->minimumSizeHint());
    new FillLayout(Panel2, ExportChart);
    new FillLayout(Panel3, NTabEd1);

    Splitter1->addWidget(Panel2);
    Splitter1->addWidget(Panel3);
    Splitter1->handle(1)->setCursor(Qt::SizeVerCursor);
    // The chart takes every change of height; the table keeps its own.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({designSize.height() - captionHeight - tableHeight, tableHeight});
    new FillLayout(Panel5, Splitter1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlLabel);
    layout->addWidget(Panel5, 1);
}

void TfrmRChart::DisplayChart(int BarDepth, int BarAngle, double Factor, const TMyRealVect& XVect,
                              const TMyRealVect& YVect)
{
    ensureControls();
    const Extent x = extentOf(XVect);
    const Extent y = extentOf(YVect);
    YVect.TNTabEdView(*NTabEd1);
    ExportChart->clearItems();
    ExportChart->setXRange(x.low - 5, x.high + 5);
    ExportChart->setXTitle(XVect.GetTitle());
    ExportChart->setYRange(y.low - 5, y.high + 5);
    ExportChart->setYTitle(YVect.GetTitle());
    ExportChart->setOutlineColor(Qt::black);
    // An empty YVect says so once more here and gives no bars.
    const int bars = YVect.GetListLength();
    for (int k = 1; k <= bars; ++k) {
        ExportChart->setFillColor(barColor(k));
        ExportChart->addBar(k - 0.4, 0.0, k + 0.4, Factor * YVect.GetListItem(k), BarDepth,
                            BarAngle);
    }
    ExportChart->redraw();
}

void TfrmRChart::dockInto(QWidget* host)
{
    if (parentWidget() != host || isWindow())
        setParent(host, Qt::Widget);
    if (!host->layout())
        new FillLayout(host, this);
    show();
}

void TfrmRChart::setCaption(const QString& caption)
{
    ensureControls();
    Label1->setText(caption);
    // A screen reader names the chart after its caption, as the eye reads it above the chart.
    ExportChart->setAccessibleName(caption);
}

void TfrmRChart::redrawChart()
{
    ensureControls();
    ExportChart->redraw();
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

#include "moc_TfrmRChart.cpp"
