// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/PanelTable.h"
#include "app/demo/DemoSteps.h"
#include "app/demo/DemoView.h"

#include <QWidget>
#include <memory>

class BorderSplitter;
class DescriptionLine;
class QPushButton;
class TPanel;
class TfrmRChart;

// The main window: a description line, two tables, two docked chart windows and the one
// button that runs the demonstration of tournament selection, one step per press.
class TfrmTable : public QWidget, private DemoView
{
    Q_OBJECT

public:
    // The window of the program `variant`; the tournaments draw from `random`, by default a
    // clock-seeded generator.
    explicit TfrmTable(const ProgramVariant& variant, std::unique_ptr<RandomSource> random = {},
                       QWidget* parent = nullptr);
    ~TfrmTable() override;

    const DemoState& state() const { return steps.state(); }
    // Chart window 1 (upper) or 2 (lower).
    TfrmRChart* chartWindow(int number) const;

public slots:
    void Button3Click();
    // Shows the window as it was before the last press of the button; nothing at the start.
    void stepBack();

private:
    void buildControls();
    void FormCreate();
    void ZkracenyVyber();
    void keepTabOrder();

    // What the steps show.
    void describe(const QString& text) override;
    void setAreaVisible(Area area, bool visible) override;
    NumericTable& table(int number) override;
    void displayChart(int number, int BarDepth, int BarAngle, double Factor,
                      const TMyRealVect& XVect, const TMyRealVect& YVect) override;
    void setChartCaption(int number, const QString& caption) override;
    void redrawChart(int number) override;

    // The controls, in the nesting of the window; each is made with its parent.
    TPanel* const pnlPopisLabel;
    DescriptionLine* const lblPopis;
    TPanel* const pnlTabulkaNTabEd;
    TPanel* const pnlTabulka1NTabEd;
    PanelTable NTabEdTabulka1;
    BorderSplitter* const spltrTabulka;
    TPanel* const pnlTabulka2NTabEd;
    PanelTable NTabEdTabulka2;
    BorderSplitter* const Splitter3;
    TPanel* const pnlGrafChart;
    TPanel* const pnlChart1;
    TPanel* const Chart1;
    BorderSplitter* const Splitter2;
    TPanel* const pnlChart2;
    TPanel* const Chart2;
    TPanel* const Panel4;
    QPushButton* const Button3;
    // Owned by the panels they are docked into.
    TfrmRChart* ChartWin1 = nullptr;
    TfrmRChart* ChartWin2 = nullptr;

    DemoSteps steps;
};
