#pragma once

#include "DemoState.h"
#include "FitnessSummary.h"
#include "ProgramVariant.h"
#include "RandomSource.h"

#include <QWidget>
#include <memory>

class AlignLayout;
class QLabel;
class QPushButton;
class TNTabEd;
class TPanel;
class TfrmRChart;
class AlignSplitter;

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

    TPanel* pnlPopisLabel;
    QLabel* lblPopis;
    TPanel* pnlTabulkaNTabEd;
    TPanel* pnlTabulka1NTabEd;
    TNTabEd* NTabEdTabulka1;
    AlignSplitter* spltrTabulka;
    TPanel* pnlTabulka2NTabEd;
    TNTabEd* NTabEdTabulka2;
    AlignSplitter* Splitter3;
    TPanel* pnlGrafChart;
    TPanel* pnlChart1;
    TPanel* Chart1;
    AlignSplitter* Splitter2;
    TPanel* pnlChart2;
    TPanel* Chart2;
    TPanel* Panel4;
    QPushButton* Button3;

public slots:
    void Button3Click();

private:
    void buildControls();
    void FormCreate();
    void ZkracenyVyber();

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
};
