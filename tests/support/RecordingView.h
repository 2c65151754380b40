// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/DemoView.h"
#include "components/table/TNTabEdModel.h"
#include "tests/support/TableView.h"

#include <QList>
#include <QStringList>
#include <array>
#include <map>

// A chart window as the steps fill it: the vectors DisplayChart was given, the caption, and
// whether it was drawn again after it was filled.
struct RecordedChart
{
    bool displayed = false;
    int barDepth = 0, barAngle = 0;
    double factor = 0;
    QString xTitle, yTitle;
    QList<double> x, y;
    TableView table; // the chart's own table: YVect's view of itself
    int tableHeaderColumnWidth = 0;
    QString caption;
    int redraws = 0;

    bool operator==(const RecordedChart&) const = default;
};

// Keeps what the steps of the demonstration show, with no window: the description line, which
// areas show, the two tables as the containers wrote them, and the two charts.
class RecordingView : public DemoView
{
public:
    // Every description line told so far, in order; the last is the one shown.
    QStringList descriptions;
    bool visible(Area area) const;
    TableView tableView(int number) const { return viewOf(tables[number - 1]); }
    const TNTabEdModel& tableContents(int number) const { return tables[number - 1]; }
    const RecordedChart& chart(int number) const { return charts[number - 1]; }

    void describe(const QString& text) override { descriptions.append(text); }
    void setAreaVisible(Area area, bool shown) override { areas[area] = shown; }
    NumericTable& table(int number) override { return tables[number - 1]; }
    void displayChart(int number, int BarDepth, int BarAngle, double Factor,
                      const TMyRealVect& XVect, const TMyRealVect& YVect) override;
    void setChartCaption(int number, const QString& caption) override;
    void redrawChart(int number) override { ++charts[number - 1].redraws; }

private:
    std::map<Area, bool> areas;
    std::array<TNTabEdModel, 2> tables;
    std::array<RecordedChart, 2> charts;
};

inline char* toString(const RecordedChart& chart)
{
    QStringList heights;
    for (const double y : chart.y)
        heights.append(QString::number(y));
    return qstrdup(qPrintable(QStringLiteral("%1 over %2 (%3 bars: %4), caption \"%5\"")
                                  .arg(chart.yTitle, chart.xTitle)
                                  .arg(chart.y.size())
                                  .arg(heights.join(QLatin1Char(' ')), chart.caption)));
}
