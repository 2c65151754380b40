// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/law/LawPacing.h"
#include "app/law/SliceTimer.h"
#include "demo/law/LawExperiment.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

// Many cycles of the tournaments counted against the law on the event loop, in short slices, so
// that the window that shows them answers and shows its progress while they run: after every
// slice it is told of the progress; now and then, as far as showing them costs little enough,
// that the results are due. It reads the time through a clock that a test can drive.
class LawRunner : public QObject
{
    Q_OBJECT

public:
    // Milliseconds from some fixed moment on.
    using Clock = std::function<long long()>;
    static long long steadyMilliseconds();

    // Counts the tournaments of `rules` over `sortedFitness` from the draws of `lesson`;
    // `window` shows the progress, and its frames pace the slices where the pace asks for them.
    LawRunner(QWidget& window, const TournamentRules& rules, std::vector<double> sortedFitness,
              std::uint64_t lesson, Clock clock = steadyMilliseconds,
              SliceTimer::Pace pace = SliceTimer::platformPace);
    ~LawRunner() override;

    // A new count, of no cycles yet, under other rules; stops a running one.
    void setRules(const TournamentRules& rules);
    // Counts `cycles` cycles anew, from the lesson's first draw.
    void start(long long cycles);
    // Stops the count where it stands; nothing when none runs.
    void cancel();

    bool running() const { return slices.isActive(); }
    long long cyclesWanted() const { return wanted; }
    const LawExperiment& experiment() const { return *counted; }

signals:
    void progressed();
    void resultsDue();
    // Counted to the end, or cancelled.
    void finished(bool cancelled);

private:
    void runSlice();
    void stop(bool cancelled);

    const std::vector<double> fitness;
    const std::uint64_t lesson;
    const Clock clock;
    std::unique_ptr<LawExperiment> counted;
    long long wanted = 0;
    SliceTimer slices;
    // When the last slice ended and the results were last shown (-1: not in this run); how
    // long showing the results took the last time, and the progress alone in this run.
    long long sliceEnded = -1;
    long long resultsShown = 0;
    long long resultsCost = 0;
    LawPacing::ShowingCost progressCost;
    bool resultsShowing = false;
};
