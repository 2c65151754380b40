// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/BrindelApplication.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The main function of a benchmark program whose windows paint as they would on a screen,
// under the offscreen platform plugin, prepared as the programs prepare theirs.
inline int runOffscreenBenchmarks(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
