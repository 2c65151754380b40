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
// Where showing takes long (a browser's page drawn without a GPU), a slice counts for four times
// as long as showing the progress took, so that counting keeps four fifths of the time, as far
// as the period allows.
constexpr long long showingShare = 4;

// The length of a slice, given the longest the window has taken to show its progress.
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
// the last time (0 before the first), and the longest showing the progress took: the results
// take at least that long.
constexpr bool resultsDue(long long sinceShown, long long resultsCost, long long showing)
{
    return sinceShown >=
           std::max(resultsMilliseconds, resultsCostShare * std::max(resultsCost, showing));
}

} // namespace LawPacing
