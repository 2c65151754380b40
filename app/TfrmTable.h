// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DemoState.h"
#include "FitnessSummary.h"
#include "PanelTable.h"
#include "ProgramVariant.h"
#include "RandomSource.h"

#include <QWidget>
#include <memory>

class BorderSplitter;
class DescriptionLine;
class QLabel;
class QPushButton;
class TPanel;
class TfrmRChart;

// The main window: a description line, two tables, two docked chart windows and the one
// button that runs the demonstration of tournament selection, one step per press.
class TfrmTable : public QWidget
{
    Q_OBJECT

public:
    // The window of the program `variant`; the tournaments draw from `random`, by default a
    // clock-seeded generator.
    explicit TfrmTable(const ProgramVariant& variant, std::unique_ptr<RandomSource> random = {},
                       QWidget* parent = nullptr);
    ~TfrmTable() override;

    const DemoState& State() const { return state; }

public slots:
    void Button3Click();

private:
    void buildControls();
    void FormCreate();
    void ZkracenyVyber();
    // Sets the description line.
    void Describe(const QString& text);
    void keepTabOrder();

    // Steps 1 to 3: the population and its fitness.
    void ShowInputPopulation();
    void ShowPopulationFitness();
    void SortPopulation();
    void ComputePopulationFitness();
    // Scores every row of `individuals` into FitnessVect, numbers them in IndexVect, and shows
    // them as bars in `chart`, docked into `host`, under `caption` and the mean.
    FitnessSummary ChartFitness(const TMyRealMat& individuals, TfrmRChart& chart, QWidget* host,
                                const QString& caption);
    // Steps 4 to 6: the tournaments and the mating pool.
    void RunTournaments();
    void ShowFirstTournament(int firstContestant);
    void ShowMatingPool();
    void ShowMatingPoolFitness();
    void RelabelRows(int count, const QString& suffix);

    // Both fitness charts score with the sum X1 + X2 and draw the same bars.
    static constexpr int FitnessFunction = 5;
    static constexpr int BarDepth = 20;
    static constexpr int BarAngle = 30;
    static constexpr double BarFactor = 1.0;

    const ProgramVariant& variant;
    DemoState state;
    std::unique_ptr<RandomSource> random;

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
};
