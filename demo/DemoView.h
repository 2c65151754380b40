// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class NumericTable;
class TMyRealVect;

// What the steps of the demonstration show, told to whatever shows it: the main window, or a
// recording of each step in the tests. Tables and charts are numbered 1 (upper) and 2 (lower).
class DemoView
{
public:
    enum class Area
    {
        Tables,
        Table2,
        Charts,
        Chart2
    };

    virtual ~DemoView() = default;

    // The description line: what the last step did.
    virtual void describe(const QString& text) = 0;
    // A hidden area keeps what it shows, and shows it again when shown.
    virtual void setAreaVisible(Area area, bool visible) = 0;
    // The table a container shows itself in.
    virtual NumericTable& table(int number) = 0;
    // Fills the chart window from the two vectors (it keeps no reference to them), and places it
    // into its area.
    virtual void displayChart(int number, int BarDepth, int BarAngle, double Factor,
                              const TMyRealVect& XVect, const TMyRealVect& YVect) = 0;
    virtual void setChartCaption(int number, const QString& caption) = 0;
    virtual void redrawChart(int number) = 0;

protected:
    DemoView() = default;
    DemoView(const DemoView&) = default;
    DemoView& operator=(const DemoView&) = default;
};
