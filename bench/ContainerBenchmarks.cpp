// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The containers and their table views at sizes far beyond the demonstration's eight rows,
// where a cost that grows faster than the data would show. Each figure is paired in the report with
// another measured in the same run: the standard library's own vector, or the same operation at a
// tenth of the size.
#include "components/table/TNTabEd.h"
#include "containers/TMyRealMat.h"
#include "containers/TMyRealVect.h"
#include "containers/TMyStringVect.h"
#include "tests/support/AnsweringDialogBoxes.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

StringVectPtr labelsOf(std::initializer_list<const char*> texts)
{
    auto labels = std::make_shared<TMyStringVect>(0, QString(), QString(), QString());
    for (const char* text : texts)
        labels->AddListItem(QString::fromLatin1(text));
    return labels;
}

// Rows (X1, X2) of whole numbers and their fitness X1 + X2 as the sort key, so that equal
// keys are as common as in the demonstration; the key is labelled by row as there.
struct Population
{
    explicit Population(int rows)
        : variables(labelsOf({"X1", "X2"}))
        , rowNames(labelsOf({}))
        , matrix(0, 0, 0.0, QStringLiteral("jedinec"), *variables)
        , key(0, 0.0, QStringLiteral("Hodnoty fitness funkce"), rowNames)
    {
        std::mt19937 engine(20240229);
        std::uniform_int_distribution<int> value(0, 499);
        for (int r = 1; r <= rows; ++r) {
            const double x1 = value(engine);
            const double x2 = value(engine);
            TMyRealVect row(0, 0.0, QStringLiteral("VectPom"), variables);
            row.AddListItem(x1);
            row.AddListItem(x2);
            matrix.AddListItem(row);
            key.AddListItem(x1 + x2);
            rowNames->AddListItem(QString::number(r) + QStringLiteral(".jedinec"));
        }
    }

    StringVectPtr variables;
    StringVectPtr rowNames;
    TMyRealMat matrix;
    TMyRealVect key;
};

void BM_StdVectorPushBack(benchmark::State& state)
{
    const auto count = state.range(0);
    for (auto _ : state) {
        std::vector<double> values;
        for (int64_t i = 0; i < count; ++i)
            values.push_back(double(i));
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

void BM_RealVectAddListItem(benchmark::State& state)
{
    const auto count = state.range(0);
    const StringVectPtr labels = labelsOf({});
    for (auto _ : state) {
        TMyRealVect values(0, 0.0, QStringLiteral("Hodnoty"), labels);
        for (int64_t i = 0; i < count; ++i)
            values.AddListItem(double(i));
        benchmark::DoNotOptimize(values);
        benchmark::ClobberMemory();
    }
}

void BM_RealMatAddListItem(benchmark::State& state)
{
    const auto rows = state.range(0);
    const StringVectPtr variables = labelsOf({"X1", "X2"});
    TMyRealVect row(0, 0.0, QStringLiteral("VectPom"), variables);
    row.AddListItem(4);
    row.AddListItem(6);
    for (auto _ : state) {
        TMyRealMat matrix(0, 0, 0.0, QStringLiteral("jedinec"), *variables);
        for (int64_t r = 0; r < rows; ++r)
            matrix.AddListItem(row);
        benchmark::DoNotOptimize(matrix);
        benchmark::ClobberMemory();
    }
}

void BM_RealVectSortA(benchmark::State& state)
{
    const Population population(int(state.range(0)));
    for (auto _ : state) {
        auto sorted = population.key.SortA();
        benchmark::DoNotOptimize(sorted.get());
    }
}

void BM_RealMatSortA(benchmark::State& state)
{
    const Population population(int(state.range(0)));
    for (auto _ : state) {
        auto sorted = population.matrix.SortA(population.key);
        benchmark::DoNotOptimize(sorted.get());
    }
}

// One table shows a vector of n values and then a matrix of n rows, as table 2 of the main
// window shows the winners and then the mating pool, and repaints after each.
void BM_TableViews(benchmark::State& state)
{
    const Population population(int(state.range(0)));
    TNTabEd table;
    table.resize(500, 300);
    table.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        population.key.TNTabEdView(table);
        QCoreApplication::processEvents();
        population.matrix.TNTabEdView(table);
        QCoreApplication::processEvents();
    }
}

// Medians of many short repetitions, so that a few disturbed ones do not move a ratio.
void measured(benchmark::internal::Benchmark* benchmark)
{
    benchmark->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMillisecond);
}

BENCHMARK(BM_StdVectorPushBack)->Arg(100'000)->Arg(1'000'000)->Apply(measured);
BENCHMARK(BM_RealVectAddListItem)->Arg(100'000)->Arg(1'000'000)->Apply(measured);
BENCHMARK(BM_RealMatAddListItem)->Arg(10'000)->Arg(100'000)->Apply(measured);
BENCHMARK(BM_RealVectSortA)->Arg(100'000)->Apply(measured);
BENCHMARK(BM_RealMatSortA)->Arg(10'000)->Arg(100'000)->Apply(measured);
BENCHMARK(BM_TableViews)->Arg(10'000)->Arg(100'000)->Apply(measured);

} // namespace

int main(int argc, char* argv[])
{
    // Freed memory stays with the process instead of going back to the system, so every
    // repetition runs in memory that is already mapped. Otherwise the larger sizes would be
    // timed mostly by the kernel mapping fresh pages, which says nothing about the containers.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // The table views paint as they would on a screen, under the offscreen platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Every message box is a misuse in a benchmark: it is closed at once, and reported below.
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes answeredAtOnce(boxes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!boxes.shown.isEmpty()) {
        std::fprintf(stderr, "A benchmark showed a message box: %s\n",
                     qPrintable(boxes.shown.front()));
        return 1;
    }
    return 0;
}
