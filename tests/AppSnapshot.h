// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "TNTabEd.h"
#include "TPanel.h"
#include "TRChart.h"
#include "TfrmRChart.h"
#include "TfrmTable.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>

// What a user can read off a numeric table: its headers and the texts of its cells.
struct TableView
{
    QStringList rowNames;
    QStringList columnNames;
    QList<QStringList> cells; // row by row

    bool operator==(const TableView&) const = default;
};

inline TableView viewOf(const TNTabEd& table)
{
    TableView view;
    for (int column = 1; column <= table.NrOfColumns(); ++column)
        view.columnNames.append(table.ColName(column));
    for (int row = 1; row <= table.NrOfRows(); ++row) {
        view.rowNames.append(table.RowName(row));
        QStringList cells;
        for (int column = 1; column <= table.NrOfColumns(); ++column)
            cells.append(table.CellText(column, row));
        view.cells.append(cells);
    }
    return view;
}

inline char* toString(const TableView& view)
{
    QStringList lines{QStringLiteral("columns: ") + view.columnNames.join(QStringLiteral(" | "))};
    for (qsizetype row = 0; row < view.rowNames.size(); ++row)
        lines.append(view.rowNames[row] + QStringLiteral(": ") +
                     view.cells.value(row).join(QStringLiteral(" | ")));
    return qstrdup(qPrintable(lines.join(QLatin1Char('\n'))));
}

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
    const TRChart& chart = *control<TRChart>(window, "ExportChart");
    ChartView view{control<QLabel>(window, "Label1")->text(),
                   chart.XLow(),
                   chart.XHigh(),
                   chart.YLow(),
                   chart.YHigh(),
                   chart.XTitle(),
                   chart.YTitle(),
                   {},
                   viewOf(*control<TNTabEd>(window, "NTabEd1"))};
    for (const TRChartBarItem& bar : chart.Items())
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
    const auto shown = [&form](const char* panel) {
        return control<TPanel>(form, panel)->isVisibleTo(&form);
    };
    // A table is made when it is first filled; until then it shows nothing.
    const auto table = [&form](const char* name) {
        const auto* made = form.findChild<const TNTabEd*>(QString::fromLatin1(name));
        return made ? viewOf(*made) : TableView{};
    };
    return {control<QLabel>(form, "lblPopis")->text(),
            control<QPushButton>(form, "Button3")->text(),
            shown("pnlTabulkaNTabEd"),
            shown("pnlTabulka2NTabEd"),
            shown("pnlGrafChart"),
            shown("pnlChart2"),
            table("NTabEdTabulka1"),
            table("NTabEdTabulka2"),
            viewOf(*form.State().ChartWin1),
            viewOf(*form.State().ChartWin2)};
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
