// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The law of tournament selection counted over 10^6 cycles: the programs' own count against a
// plain loop of the same draws and winner rule on std::vector, for several tournament and pool
// sizes; the exact pressure of every size; and how the law window answers while it counts.
#include "app/law/LawWindow.h"
#include "demo/DemoSteps.h"
#include "demo/law/LawExperiment.h"
#include "demo/law/SelectionPressure.h"
#include "bench/OffscreenBenchmarks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

namespace {
constexpr long long cycles = 1000000;
constexpr std::uint64_t lesson = 1;

// The program's rule (0: Brindel_w, without replacement; 1: Brindel_r), the tournament size and
// the pool's size.
TournamentRules rulesOf(const benchmark::State& state)
{
    TournamentRules rules =
        demoTournamentRules(state.range(0) == 0 ? TournamentSelect_w() : TournamentSelect_r());
    rules.contestants = int(state.range(1));
    rules.tournaments = int(state.range(2));
    return rules;
}

// The classroom's four tournaments of four, and other sizes the law window offers: tournaments
// of one, tournaments larger than the rows left, the largest pool.
void lawSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"program", "k", "pool"});
    for (const int program : {0, 1})
        for (const auto& [size, pool] : {std::pair{4, 4}, {1, 8}, {8, 8}, {2, 3}})
            benchmark->Args({program, size, pool});
}

// The same draws as the count, from the same lesson, and the same winner rule: the smallest row
// drawn wins, and without replacement its rank leaves the rows.
std::vector<long long> referenceCounts(const TournamentRules& rules, int populationSize)
{
    LessonRandom random;
    random.startCycle(lesson, 0);
    std::vector<long long> copies(std::size_t(populationSize), 0);
    std::vector<int> ranks;
    for (long long cycle = 0; cycle < cycles; ++cycle) {
        ranks.resize(std::size_t(populationSize));
        std::iota(ranks.begin(), ranks.end(), 0);
        const int tournaments = rules.winnersLeavePopulation
                                    ? std::min(rules.tournaments, populationSize)
                                    : rules.tournaments;
        for (int tournament = 0; tournament < tournaments; ++tournament) {
            const int rows = int(ranks.size());
            const int contestants = rules.winnersLeavePopulation ? std::min(rules.contestants, rows)
                                                                 : rules.contestants;
            int winner = random.bounded(rows);
            for (int contestant = 1; contestant < contestants; ++contestant)
                winner = std::min(winner, random.bounded(rows));
            ++copies[std::size_t(ranks[std::size_t(winner)])];
            if (rules.winnersLeavePopulation)
                ranks.erase(ranks.begin() + winner);
        }
    }
    return copies;
}

void BM_LawCount(benchmark::State& state)
{
    const std::vector<double> fitness = demoSortedFitness();
    std::vector<long long> counted;
    for (auto _ : state) {
        LawExperiment experiment(rulesOf(state), fitness, lesson);
        experiment.run(cycles);
        counted = experiment.observedCopies();
        benchmark::DoNotOptimize(counted.data());
    }
    // A reference that counted other draws would make the comparison meaningless.
    if (counted != referenceCounts(rulesOf(state), int(fitness.size()))) {
        std::fputs("the count and the reference loop disagree\n", stderr);
        std::exit(1);
    }
}

void BM_LawReference(benchmark::State& state)
{
    const int populationSize = int(demoSortedFitness().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(referenceCounts(rulesOf(state), populationSize).data());
}

// The law window counting 10^6 cycles: the longest wait between two updates of its progress,
// and how long a click on Cancel waits until the count has stopped. The click comes from another
// thread a few milliseconds after the first update, as a user's click comes, in the middle of a
// slice of cycles: the whole count takes only a few slices, and after a later update the slice
// under way could finish it before the click is obeyed. Reported as times.
void BM_LawWindow(benchmark::State& state)
{
    const bool measureCancel = state.range(1) == 1;
    for (auto _ : state) {
        LawWindow law(state.range(0) == 0 ? TournamentSelect_w() : TournamentSelect_r(), lesson,
                      nullptr);
        law.show();
        QCoreApplication::processEvents();
        const LawWindow::Parts parts = law.parts();
        parts.cyclesBox->setValue(int(cycles));

        QElapsedTimer clock;
        qint64 lastProgress = 0;
        qint64 longestGap = 0;
        int updates = 0;
        std::atomic<qint64> cancelAsked = -1;
        std::thread user;
        QObject::connect(parts.progress, &QProgressBar::valueChanged, &law, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - lastProgress);
            lastProgress = clock.elapsed();
            if (measureCancel && ++updates == 1)
                user = std::thread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    cancelAsked = clock.elapsed();
                    QMetaObject::invokeMethod(parts.cancelButton, &QPushButton::click,
                                              Qt::QueuedConnection);
                });
        });
        qint64 stopped = -1;
        QObject::connect(&law, &LawWindow::finished, &law, [&] { stopped = clock.elapsed(); });
        clock.start();
        law.start();
        while (stopped < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (user.joinable())
            user.join();
        if (measureCancel && (cancelAsked < 0 || law.experiment().cycles() >= cycles)) {
            std::fputs("the count ended before Cancel was clicked\n", stderr);
            std::exit(1);
        }
        const qint64 measured = measureCancel ? stopped - cancelAsked : longestGap;
        state.SetIterationTime(double(measured) / 1000.0);
    }
}
} // namespace

// The exact selection pressure of both rules for every tournament size, as the law window
// shows it when a size changes, for the largest pool.
void BM_PressureOfEverySize(benchmark::State& state)
{
    const std::vector<double> fitness = demoSortedFitness();
    for (auto _ : state)
        benchmark::DoNotOptimize(selectionPressures(largestPool, fitness).data());
}

BENCHMARK(BM_LawCount)
    ->Apply(lawSizes)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LawReference)
    ->Apply(lawSizes)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressureOfEverySize)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_LawWindow)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"program", "cancel"})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
