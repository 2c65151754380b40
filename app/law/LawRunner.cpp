// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/law/LawRunner.h"

#include <algorithm>
#include <chrono>

namespace {
// The clock is read between batches of this many cycles: often enough to end a slice on time,
// seldom enough to cost nothing beside the count.
constexpr long long cyclesBetweenClockReadings = 500;
} // namespace

long long LawRunner::steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

LawRunner::LawRunner(QWidget& window, const TournamentRules& rules,
                     std::vector<double> sortedFitness, std::uint64_t lesson, Clock clock,
                     SliceTimer::Pace pace)
    : fitness(std::move(sortedFitness))
    , lesson(lesson)
    , clock(std::move(clock))
    , counted(std::make_unique<LawExperiment>(rules, fitness, lesson))
    , slices(window, pace)
{
    connect(&slices, &SliceTimer::due, this, &LawRunner::runSlice);
}

LawRunner::~LawRunner() = default;

void LawRunner::setRules(const TournamentRules& rules)
{
    if (running())
        stop(true);
    counted = std::make_unique<LawExperiment>(rules, fitness, lesson);
    wanted = 0;
}

void LawRunner::start(long long cycles)
{
    counted = std::make_unique<LawExperiment>(counted->rules(), fitness, lesson);
    wanted = cycles;
    sliceEnded = -1;
    resultsShown = clock();
    resultsCost = 0;
    progressCost = {};
    resultsShowing = false;
    slices.start();
}

void LawRunner::cancel()
{
    if (running())
        stop(true);
}

void LawRunner::runSlice()
{
    const long long began = clock();
    long long length = LawPacing::sliceLength(progressCost.mean());
    // What showing the last slice's progress, or the results, has taken; nothing before the
    // first slice. Results that took longer than the progress alone shorten this slice by as
    // much, so that the progress still shows as often.
    if (sliceEnded >= 0) {
        const long long showing = began - sliceEnded;
        if (resultsShowing) {
            resultsCost += showing;
            length = std::max(0LL, length - std::max(0LL, showing - progressCost.mean()));
        } else {
            progressCost.add(showing);
        }
    }
    resultsShowing = false;
    // The slice ends before the batch that would take it past its length, as long as the last
    // batch took: on a slow machine a batch is not negligible. It counts one batch at least.
    long long now = began;
    long long batch = 0;
    do {
        counted->run(std::min(cyclesBetweenClockReadings, wanted - counted->cycles()));
        const long long after = clock();
        batch = after - now;
        now = after;
    } while (counted->cycles() < wanted && now - began + batch < length);
    sliceEnded = now;
    emit progressed();
    if (counted->cycles() >= wanted) {
        stop(false);
        return;
    }
    if (LawPacing::resultsDue(sliceEnded - resultsShown, resultsCost, progressCost.mean())) {
        resultsShown = sliceEnded;
        emit resultsDue();
        resultsCost = clock() - resultsShown;
        resultsShowing = true;
    }
    slices.sliceDone();
}

void LawRunner::stop(bool cancelled)
{
    slices.stop();
    emit finished(cancelled);
}

#include "moc_LawRunner.cpp"
