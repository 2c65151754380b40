// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/TfrmTable.h"
#include "chart/TfrmRChart.h"
#include "components/chart/TRChart.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"
#include "tests/support/TableView.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>

// What a chart window shows: caption, axes and the bars' heights and colours.
struct ChartView
{
    QString caption;
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    QString xTitle, yTitle;
    QList<double> heights;
    TableView table;

    bool operator==(const ChartView&) const = default;
};

inline ChartView viewOf(const TfrmRChart& window)
{
    // A window not yet docked shows nothing, and has not made its controls yet either.
    if (window.isHidden())
        return {};
    const TfrmRChart::Parts parts = window.parts();
    const TRChart& chart = *parts.ExportChart;
    ChartView view{parts.Label1->text(),  chart.xLow(),   chart.xHigh(),  chart.yLow(),
                   chart.yHigh(),         chart.xTitle(), chart.yTitle(), {},
                   viewOf(*parts.NTabEd1)};
    for (const TRChartBarItem& bar : chart.items())
        view.heights.append(bar.y2);
    return view;
}

// Everything the main window shows after a press.
struct WindowView
{
    QString description;
    QString caption;
    bool tableArea, table2, chartArea, chart2;
    TableView table1View, table2View;
    ChartView chart1View, chart2View;

    bool operator==(const WindowView&) const = default;
};

inline WindowView viewOf(const TfrmTable& form)
{
    const TfrmTable::Parts parts = form.parts();
    const auto shown = [&form](const TPanel* panel) {
        return panel->isVisibleTo(&form);
    };
    // A table is made when it is first filled; until then it shows nothing.
    const auto table = [](const TNTabEd* made) {
        return made ? viewOf(*made) : TableView{};
    };
    return {parts.lblPopis->text(),        parts.Button3->text(),
            shown(parts.pnlTabulkaNTabEd), shown(parts.pnlTabulka2NTabEd),
            shown(parts.pnlGrafChart),     shown(parts.pnlChart2),
            table(parts.NTabEdTabulka1),   table(parts.NTabEdTabulka2),
            viewOf(*parts.ChartWin1),      viewOf(*parts.ChartWin2)};
}

// What a user sees: contents of hidden areas do not count.
inline WindowView visiblePart(WindowView view)
{
    if (!view.tableArea || !view.table2)
        view.table2View = {};
    if (!view.tableArea)
        view.table1View = {};
    if (!view.chartArea)
        view.chart1View = {};
    if (!view.chartArea || !view.chart2)
        view.chart2View = {};
    return view;
}
