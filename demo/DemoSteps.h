// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/DemoState.h"
#include "demo/ProgramVariant.h"
#include "demo/RandomSource.h"

#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <vector>

class DemoView;
struct FitnessSummary;
struct TournamentRules;

// The tournaments the demonstration holds, mMp of k contestants, by the rule of `variant`.
TournamentRules demoTournamentRules(const ProgramVariant& variant);
// The fitness of the demonstration's population as step 3 sorts it, rising: rank 1 first.
std::vector<double> demoSortedFitness();

// The demonstration of tournament selection, step by step, with no window: it keeps the state
// the steps share, draws the tournaments, and tells a DemoView what each step shows. Boxes go
// through the program's dialog boxes.
class DemoSteps
{
    Q_DECLARE_TR_FUNCTIONS(DemoSteps)

public:
    // The demonstration of `variant`, shown by `view`. Every cycle of the lesson `lesson` draws
    // its tournaments from `random` (by default the draws of LessonRandom) started for that
    // lesson and cycle, so that the same lesson repeats the same draws.
    DemoSteps(const ProgramVariant& variant, DemoView& view,
              std::unique_ptr<RandomSource> random = {}, std::uint64_t lesson = freshLesson());

    const DemoState& state() const { return demo; }
    const ProgramVariant& variant() const { return program; }
    std::uint64_t lesson() const { return lessonNumber; }
    // The cycle of the lesson, from 1; each reset starts the next.
    int cycle() const { return cycleNumber; }

    // The step the cycle stands at: 1 to 6, 7 once the cycle is over, 0 just after a reset.
    int stepNo() const { return demo.StepNo; }
    // Runs the step stepNo() names; any other number runs nothing.
    void runStep();
    void advance() { ++demo.StepNo; }
    // Back to the start of the cycle: the window as at start but for its description.
    void reset();

    // Shows again what the window showed before the last step or reset, as it was: the same
    // draws, tables and charts, and the boxes of step 4 where it goes back onto step 4. At the
    // start of the lesson there is nothing before; false then.
    bool stepBack();
    // Shows the window as it stands after `lastStep` steps (0 to 6) of cycle `cycle`, showing
    // the boxes of that last step alone, as stepBack does.
    void showAgain(int cycle, int lastStep);

    // The six steps.
    void showInputPopulation();
    void showPopulationFitness();
    void sortPopulation();
    void runTournaments();
    void showMatingPool();
    void showMatingPoolFitness();

private:
    // The fitness of every row of the population, its extremes and mean, in the upper chart.
    void computePopulationFitness();
    // Scores every row of `individuals` into FitnessVect, numbers them in IndexVect, and shows
    // them as bars in chart `chart` under `caption`, its %1 the mean.
    FitnessSummary chartFitness(const TMyRealMat& individuals, int chart, const QString& caption);
    void showFirstTournament(int firstContestant);
    void relabelRows(int count, const QString& suffix);
    std::unique_ptr<TMyRealVect> labelledVector(const QString& title) const;

    // Both fitness charts draw the same bars.
    static constexpr int BarDepth = 20;
    static constexpr int BarAngle = 30;
    static constexpr double barFactor = 1.0;

    const ProgramVariant& program;
    DemoView& view;
    std::unique_ptr<RandomSource> random;
    const std::uint64_t lessonNumber;
    int cycleNumber = 1;
    DemoState demo;
};
