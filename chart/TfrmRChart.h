// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QSplitter;
class TMyRealVect;
class TNTabEd;
class TPanel;
class TRChart;

// A window that shows one vector as a 3-D bar chart with a one-row table of the same values
// beneath it and a caption line above. The main window docks two of them into its panels.
class TfrmRChart : public QWidget
{
    Q_OBJECT

public:
    // Owned by a panel, the window stays hidden until it is docked, and makes its controls only
    // when it is first docked, filled or shown; on its own it makes them at once and opens at its
    // design size, centred on the screen.
    explicit TfrmRChart(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // Fills table and chart: bar k stands on x = k and reaches Factor × element k of YVect;
    // XVect sets only the range and title of the x axis.
    void DisplayChart(int BarDepth, int BarAngle, double Factor, const TMyRealVect& XVect,
                      const TMyRealVect& YVect);

    // Places the window borderless into host, filling it, and shows it. Docking it again into
    // the same host changes nothing. In a small host the table keeps its place at the bottom
    // and the chart above it is clipped rather than squeezed.
    void dockInto(QWidget* host);

    // The caption line above the chart.
    void setCaption(const QString& caption);
    void redrawChart();

    // Makes the controls, unless they are made: the first time they are needed, so that a window
    // that stays hidden costs the program's start-up neither its controls nor the fonts only
    // they use, or ahead of that.
    void ensureControls();

    // The controls under their names in the design, for what reads or works the window from
    // outside; all null until they are made.
    struct Parts
    {
        TPanel* pnlLabel;
        QLabel* Label1;
        TPanel* Panel5;
        QSplitter* Splitter1;
        TPanel* Panel2;
        TRChart* ExportChart;
        TPanel* Panel3;
        TNTabEd* NTabEd1;
    };
    Parts parts() const
    {
        return {pnlLabel, Label1, Panel5, Splitter1, Panel2, ExportChart, Panel3, NTabEd1};
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    // Over the window's own surface the cursor is always the plain arrow.
    void FormMouseMove();

    // The controls, in the nesting of the window; each is made with its parent.
    TPanel* pnlLabel = nullptr;
    QLabel* Label1 = nullptr;
    TPanel* Panel5 = nullptr;
    QSplitter* Splitter1 = nullptr;
    TPanel* Panel2 = nullptr;
    TRChart* ExportChart = nullptr;
    TPanel* Panel3 = nullptr;
    TNTabEd* NTabEd1 = nullptr;
};
