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
    // Owned by a panel, the window stays hidden until it is docked; on its own it opens at its
    // design size, centred on the screen.
    explicit TfrmRChart(QWidget* parent = nullptr);

    // Fills table and chart: bar k stands on x = k and reaches Factor × element k of YVect;
    // XVect sets only the range and title of the x axis.
    void DisplayChart(int BarDepth, int BarAngle, double Factor, const TMyRealVect& XVect,
                      const TMyRealVect& YVect);

    // Places the window borderless into host, filling it, and shows it. Docking it again into
    // the same host changes nothing.
    void DockInto(QWidget* host);

    QLabel* Label1;
    TNTabEd* NTabEd1;
    TRChart* ExportChart;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Over the window's own surface the cursor is always the plain arrow.
    void FormMouseMove();

    TPanel* pnlLabel;
    TPanel* Panel5;
    TPanel* Panel3;
    QSplitter* Splitter1;
    TPanel* Panel2;
};
