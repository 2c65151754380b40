// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six steps of both programs, one press of Button3 each, with every message box closed at
// once. A press is timed from the click until the window has handled everything the click set
// off, its layout and repaint included, so the figure is what the user waits for a step.
#include "app/TfrmTable.h"
#include "demo/ProgramVariant.h"
#include "bench/OffscreenBenchmarks.h"
#include "tests/support/AnsweringDialogBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void pressAndSettle(TfrmTable& window)
{
    window.parts().Button3->click();
    QCoreApplication::processEvents();
}

// Each repetition times one press: a fresh window, its controls made ahead as the program makes
// them once its window is up, is brought to the step before (untimed), then the step itself is
// pressed.
void BM_Step(benchmark::State& state)
{
    const ProgramVariant& program =
        state.range(0) == 0 ? TournamentSelect_w() : TournamentSelect_r();
    const auto step = int(state.range(1));
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes answeredAtOnce(boxes);
    for (auto _ : state) {
        TfrmTable window(program);
        window.show();
        QCoreApplication::processEvents();
        window.makeControlsAhead();
        for (int earlier = 1; earlier < step; ++earlier)
            pressAndSettle(window);

        const auto start = std::chrono::steady_clock::now();
        pressAndSettle(window);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(BM_Step)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(1, 6, 1)})
    ->ArgNames({"program", "step"})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    return runOffscreenBenchmarks(argc, argv);
}
