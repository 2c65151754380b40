// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

// How the law window shares its time between counting cycles and showing what it counted. It
// counts in slices; after each, the window shows its progress and answers a click on Cancel.
namespace LawPacing {

// Progress shows, and Cancel is obeyed, at least this often while the window can draw so fast.
constexpr long long periodMilliseconds = 100;
// Where showing is quick (a desktop), every slice is this long.
constexpr long long sliceMilliseconds = 30;
// Where showing takes long (a browser's page drawn without a GPU), a slice counts for nine times
// as long as showing the progress took, so that showing takes a tenth of the time, as far as the
// period allows.
constexpr long long showingShare = 9;

// The time showing the progress takes: the mean of a run's frames so far, so that one slow frame
// (a collection of garbage, a busy machine) does not shorten every slice after it.
class ShowingCost
{
public:
    void add(long long milliseconds)
    {
        total += milliseconds;
        ++frames;
    }
    long long mean() const { return frames > 0 ? total / frames : 0; }

private:
    long long total = 0;
    long long frames = 0;
};

// The length of a slice, given the time showing the progress takes.
constexpr long long sliceLength(long long showing)
{
    return std::clamp(showingShare * showing, sliceMilliseconds,
                      std::max(sliceMilliseconds, periodMilliseconds - showing));
}

// The counts, the chart and the figures are shown anew this often while running: drawing them
// takes far longer than the progress bar. Where it takes longer still (a browser's page), they
// are shown more seldom, so that showing them never takes more than a tenth of the time.
constexpr long long resultsMilliseconds = 250;
constexpr long long resultsCostShare = 10;

// Whether the results are due, given how long ago they were shown, how long showing them took
// the last time (0 before the first), and the time showing the progress takes: the results take
// at least that long.
constexpr bool resultsDue(long long sinceShown, long long resultsCost, long long showing)
{
    return sinceShown >=
           std::max(resultsMilliseconds, resultsCostShare * std::max(resultsCost, showing));
}

} // namespace LawPacing
