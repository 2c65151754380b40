// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/RecordingView.h"

#include "containers/TMyRealVect.h"

namespace {
// Items are numbered from 1 to GetListLength(), so the list holds item 1 at index 0. An empty
// vector gives an empty list.
QList<double> valuesOf(const TMyRealVect& vector)
{
    QList<double> values;
    if (vector.IsEmpty())
        return values;
    for (int i = 1; i <= vector.GetListLength(); ++i)
        values.append(vector.GetListItem(i));
    return values;
}
} // namespace

bool RecordingView::visible(Area area) const
{
    // An area that no step has set yet counts as hidden; find keeps the query from adding an entry
    // to the map.
    const auto told = areas.find(area);
    return told != areas.end() && told->second;
}

void RecordingView::displayChart(int number, int BarDepth, int BarAngle, double Factor,
                                 const TMyRealVect& XVect, const TMyRealVect& YVect)
{
    RecordedChart& chart = charts[number - 1];
    chart.displayed = true;
    chart.barDepth = BarDepth;
    chart.barAngle = BarAngle;
    chart.factor = Factor;
    chart.xTitle = XVect.GetTitle();
    chart.yTitle = YVect.GetTitle();
    chart.x = valuesOf(XVect);
    chart.y = valuesOf(YVect);
    // The table lives only for this call, so viewOf copies its texts into the record.
    TNTabEdModel table;
    YVect.TNTabEdView(table);
    chart.table = viewOf(table);
    chart.tableHeaderColumnWidth = table.headerColumnWidth();
    // Counting restarts with each fill, so redraws holds only the redrawChart calls since then.
    // The caption stays as it was.
    chart.redraws = 0;
}

void RecordingView::setChartCaption(int number, const QString& caption)
{
    charts[number - 1].caption = caption;
}
