// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `make bench`: runs the container benchmarks, the step benchmarks of both programs and the
// start-up timer, and prints one table. Every ratio sets two figures of this same run side by
// side; the table says which goal it is held to and whether it was met.
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Passed to the start-up timer and printed in the report's legend, so that the two agree.
constexpr int startupRounds = 31;

// The output of one run of a program; ends the report if the program fails.
QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    // Progress and errors go to stderr, which leaves stdout to the table alone.
    std::fprintf(stderr, "running %s\n", qPrintable(program.section(QLatin1Char('/'), -1)));
    QProcess process;
    process.start(program, arguments);
    // The -1 waits without a time limit, since benchmarks may run long. A program that cannot
    // start makes the wait return false; the exit code means something only after a normal exit,
    // so the status is tested first.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return process.readAllStandardOutput();
}

// Chooses which of the two times in the benchmark's JSON medians() reads: cpu_time or real_time.
enum class Clock
{
    Cpu,
    Wall
};

// The median times of a Google Benchmark program, in milliseconds, by benchmark name without
// its repetition suffixes ("BM_RealMatSortA/100000"). The repetitions of all its benchmarks
// are interleaved at random, so that a change in the machine's load falls on all of them alike.
QHash<QString, double> medians(const QString& program, Clock clock)
{
    const QStringList arguments{QStringLiteral("--benchmark_format=json"),
                                QStringLiteral("--benchmark_enable_random_interleaving=true")};
    const QJsonArray runs =
        QJsonDocument::fromJson(outputOf(program, arguments))[u"benchmarks"].toArray();
    // Cuts from the first of these suffixes to the end, so
    // "BM_Step/program:0/step:1/iterations:1/repeats:31" becomes "BM_Step/program:0/step:1".
    // Arguments such as program: and step: stay, as main() looks results up by them.
    static const QRegularExpression suffixes(QStringLiteral("/(min_time|iterations|repeats):.*$"));
    QHash<QString, double> result;
    for (const QJsonValue& run : runs) {
        // The list holds every single repetition and several aggregates; without this test they
        // would overwrite each other under one name.
        if (run[u"aggregate_name"].toString() != u"median")
            continue;
        const QString unit = run[u"time_unit"].toString();
        // Each benchmark may report in its own unit: 2500000 ns × 1e-6 and 2500 us × 1e-3 both
        // give 2.5. What is left, ms, needs no change.
        const double toMilliseconds = unit == u"ns"   ? 1e-6
                                      : unit == u"us" ? 1e-3
                                      : unit == u"s"  ? 1e3
                                                      : 1.0;
        const double time = run[clock == Clock::Cpu ? u"cpu_time" : u"real_time"].toDouble();
        result.insert(run[u"run_name"].toString().remove(suffixes), time * toMilliseconds);
    }
    return result;
}

struct Startup
{
    double milliseconds = 0;
    double megabytes = 0;
};

// The start-up timer's medians, by program path.
QHash<QString, Startup> startups(const QStringList& programs)
{
    // The timer takes the number of rounds first and the programs after it.
    const QString lines = QString::fromUtf8(outputOf(
        QStringLiteral(STARTUP_TIMER), QStringList{QString::number(startupRounds)} + programs));
    QHash<QString, Startup> result;
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Each line must hold three tab-separated fields: the program, nanoseconds and kilobytes.
        // A time of 45000000 becomes 45 ms and a memory of 51200 becomes 50 MB. The first field is
        // the key and has to match the string main() passed in.
        result.insert(fields[0], {fields[1].toDouble() * 1e-6, fields[2].toDouble() / 1024.0});
    }
    return result;
}

QString milliseconds(double value)
{
    return QString::number(value, 'f', value < 10 ? 3 : 1) + QStringLiteral(" ms");
}

QString megabytes(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" MB");
}

// One line of the table: a figure, the figure it is set against (if any), and the goal for
// their ratio or, without a reference, for the figure itself. No goal: shown for comparison.
struct Row
{
    QString measure;
    QString figure;
    QString against;
    QString reference;
    // Empty in rows that limitRow() makes, which have nothing to be compared with.
    std::optional<double> ratio;
    QString goal;
    // Three states: met, missed, or empty for a row without a goal, which print() leaves blank and
    // does not count.
    std::optional<bool> met;
};

// Both figures must be in the same unit, which `format` only writes out; the ratio is taken from
// the unrounded values.
Row ratioRow(const QString& measure, double figure, const QString& against, double reference,
             std::optional<double> limit, QString (*format)(double) = milliseconds)
{
    // A reference of zero gives infinity or NaN, and neither passes the comparison with the limit
    // below.
    const double ratio = figure / reference;
    Row row{measure, format(figure), against, format(reference), ratio, QString(), std::nullopt};
    // The limit itself still passes: with a limit of 3, a ratio of exactly 3 is met.
    if (limit) {
        row.goal = QStringLiteral("≤ %1×").arg(*limit);
        row.met = ratio <= *limit;
    }
    return row;
}

// Here the limit itself does not pass: with a limit of 4, a figure of 4 ms is missed and 3.999 ms
// is met.
Row limitRow(const QString& measure, double figure, double limit)
{
    return {measure,       milliseconds(figure), QString(),
            QString(),     std::nullopt,         QStringLiteral("< %1 ms").arg(limit),
            figure < limit};
}

void print(const QList<Row>& rows)
{
    // The headings are the first line of the table, so they count towards the column widths as
    // well. The last column, met or MISSED, has no heading.
    QList<QStringList> lines{{QStringLiteral("Measure"), QStringLiteral("Figure"),
                              QStringLiteral("Against"), QStringLiteral("Figure"),
                              QStringLiteral("Ratio"), QStringLiteral("Goal"), QString()}};
    for (const Row& row : rows)
        lines.append(
            {row.measure, row.figure, row.against, row.reference,
             row.ratio ? QString::number(*row.ratio, 'f', 2) + QStringLiteral("×") : QString(),
             row.goal,
             !row.met   ? QString()
             : *row.met ? QStringLiteral("met")
                        : QStringLiteral("MISSED")});
    // Every line must have as many cells as the heading line, and rightAligned below an entry for
    // each of them.
    QList<qsizetype> widths(lines.front().size(), 0);
    for (const QStringList& line : lines)
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    // Right-aligned are the two figures and the ratio, so that their digits line up.
    const QList<bool> rightAligned{false, true, false, true, true, false, false};

    QTextStream out(stdout);
    for (const QStringList& line : lines) {
        QString text;
        for (qsizetype c = 0; c < line.size(); ++c)
            text += (rightAligned[c] ? line[c].rightJustified(widths[c])
                                     : line[c].leftJustified(widths[c])) +
                    QStringLiteral("  ");
        // Trimming removes the padding after the last cell; the first column is left-aligned, so
        // nothing is lost at the front.
        out << text.trimmed() << '\n';
    }
    const auto judged =
        std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.met.has_value(); });
    // Compares the value inside the optional; testing the optional alone would count missed goals
    // too.
    const auto met =
        std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.met == true; });
    out << '\n' << met << " of " << judged << " goals met.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);

    // All programs run before anything is printed, so a failing one ends the report without half a
    // table.
    const QHash<QString, double> containers = medians(QStringLiteral(CONTAINER_BENCH), Clock::Cpu);
    const QHash<QString, double> steps = medians(QStringLiteral(STEP_BENCH), Clock::Wall);
    const QHash<QString, double> law = medians(QStringLiteral(LAW_BENCH), Clock::Wall);
    const QString floor = QStringLiteral(FLOOR_PROBE);
    const QString floorName = QStringLiteral("a caption and a button");
    // The probe's path and its argument form one string, which is both what the timer is given and
    // the key its result is found under.
    const QString probeW = QStringLiteral(STARTUP_PROBE " w");
    const QString probeR = QStringLiteral(STARTUP_PROBE " r");
    const QHash<QString, Startup> started = startups({floor, probeW, probeR});

    const auto container = [&containers](const char* name) {
        return containers.value(QString::fromLatin1(name));
    };
    // The limits on growth follow from the sizes. Ten times the items at a constant cost each give
    // a ratio of 10, so 12 leaves some room, while quadratic growth would give about 100. Sorting
    // grows as n log n, from 10^4 to 10^5 rows 10 × 5/4 = 12.5 times, hence 15.
    QList<Row> rows{
        ratioRow(QStringLiteral("TMyRealVect::AddListItem, 10^6 appends"),
                 container("BM_RealVectAddListItem/1000000"),
                 QStringLiteral("std::vector<double>::push_back, 10^6"),
                 container("BM_StdVectorPushBack/1000000"), 3),
        ratioRow(QStringLiteral("TMyRealVect::AddListItem, 10^6 appends"),
                 container("BM_RealVectAddListItem/1000000"), QStringLiteral("the same, 10^5"),
                 container("BM_RealVectAddListItem/100000"), 12),
        ratioRow(QStringLiteral("std::vector<double>::push_back, 10^6"),
                 container("BM_StdVectorPushBack/1000000"), QStringLiteral("the same, 10^5"),
                 container("BM_StdVectorPushBack/100000"), std::nullopt),
        ratioRow(QStringLiteral("TMyRealMat::AddListItem, 10^5 rows"),
                 container("BM_RealMatAddListItem/100000"), QStringLiteral("the same, 10^4"),
                 container("BM_RealMatAddListItem/10000"), 12),
        ratioRow(QStringLiteral("TMyRealMat::SortA, 10^5 rows"),
                 container("BM_RealMatSortA/100000"),
                 QStringLiteral("TMyRealVect::SortA, the 10^5 keys"),
                 container("BM_RealVectSortA/100000"), 1.5),
        ratioRow(QStringLiteral("TMyRealMat::SortA, 10^5 rows"),
                 container("BM_RealMatSortA/100000"), QStringLiteral("the same, 10^4"),
                 container("BM_RealMatSortA/10000"), 15),
        ratioRow(QStringLiteral("TNTabEdView, 10^5-value vector then 10^5-row matrix"),
                 container("BM_TableViews/100000"), QStringLiteral("the same, 10^4"),
                 container("BM_TableViews/10000"), 12),
    };
    for (const auto& [program, probe] : {std::pair{QStringLiteral("Brindel_w"), probeW},
                                         std::pair{QStringLiteral("Brindel_r"), probeR}}) {
        // Held against the bare window of the same run: if that takes 50 ms, the program may take
        // 55.
        rows.append(ratioRow(program + QStringLiteral(" start-up to first paint, time"),
                             started[probe].milliseconds, floorName, started[floor].milliseconds,
                             1.1));
        // Names its format, as the default would print the memory in milliseconds.
        rows.append(ratioRow(program + QStringLiteral(" start-up, peak resident memory"),
                             started[probe].megabytes, floorName, started[floor].megabytes, 1.1,
                             megabytes));
    }
    // The index is the benchmarks' number for the program, 0 for Brindel_w and 1 for Brindel_r.
    // The names built from it must match those left by medians() to the letter:
    // "BM_Step/program:1/step:6" is the last of these twelve.
    for (const auto& [program, index] :
         {std::pair{QStringLiteral("Brindel_w"), 0}, std::pair{QStringLiteral("Brindel_r"), 1}})
        for (int step = 1; step <= 6; ++step)
            rows.append(limitRow(
                program + QStringLiteral(" step %1, press until painted").arg(step),
                steps.value(QStringLiteral("BM_Step/program:%1/step:%2").arg(index).arg(step)), 4));

    for (const auto& [program, index] :
         {std::pair{QStringLiteral("Brindel_w"), 0}, std::pair{QStringLiteral("Brindel_r"), 1}}) {
        // The first pair is written out because the list's type is deduced from it; the braces
        // after it follow.
        for (const auto& [size, pool] : {std::pair{4, 4}, {1, 8}, {8, 8}, {2, 3}}) {
            // The part of the name that the counting benchmark and its reference share, such as
            // "/program:0/k:2/pool:3".
            const QString sizes = QStringLiteral("/program:%1/k:%2/pool:%3")
                                      .arg(index)
                                      .arg(size)
                                      .arg(pool);
            // The label takes the pool first and the size second, the reverse of the name above:
            // k:2 with pool:3 reads "3 tournaments of 2".
            rows.append(ratioRow(program + QStringLiteral(" law, 10^6 cycles of %1 tournaments "
                                                          "of %2 counted")
                                               .arg(pool)
                                               .arg(size),
                                 law.value(QStringLiteral("BM_LawCount") + sizes),
                                 QStringLiteral("the same draws, plain loop on std::vector"),
                                 law.value(QStringLiteral("BM_LawReference") + sizes), 3));
        }
        // One benchmark measures both waits: cancel:0 is the wait for progress, cancel:1 the time
        // from Cancel until the count has stopped. Each must stay under 100 ms.
        rows.append(limitRow(
            program + QStringLiteral(" law window, longest wait for progress"),
            law.value(QStringLiteral("BM_LawWindow/program:%1/cancel:0").arg(index)), 100));
        rows.append(limitRow(
            program + QStringLiteral(" law window, Cancel until stopped"),
            law.value(QStringLiteral("BM_LawWindow/program:%1/cancel:1").arg(index)), 100));
    }

    rows.append(limitRow(QStringLiteral("exact selection pressure, both rules, k = 1 to 8, "
                                        "pool of 8"),
                         law.value(QStringLiteral("BM_PressureOfEverySize")), 50));

    // This temporary stream is flushed when the statement ends, so the legend comes out before the
    // table, which print() writes through a stream of its own.
    QTextStream(stdout)
        << "Containers: CPU time, median of 9 repetitions, in memory the process has already "
           "mapped. Steps: wall time of one press of Button3 until the window is repainted, "
           "message boxes closed at once, median of 31. Law: wall time of 10^6 cycles, median of "
           "5; "
           "the law window counting 10^6 cycles offscreen, median of 3.\n"
           "Start-up: wall time from launch until the main window has been painted for the "
           "first time, and the process's peak resident memory, median of "
        << startupRounds << " launches on one processor. Offscreen platform plugin throughout.\n\n";
    print(rows);
    // A missed goal shows only in the table; the exit code is 1 only when one of the programs
    // fails.
    return 0;
}
