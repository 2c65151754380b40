// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The comb sort that orders the population. Positions run from 1 to count. The sequence of
// exchanges is part of the result: equal values are never exchanged with each other, but
// exchanges with other values can still reverse their order, and the demonstration shows
// exactly where they end up. So both the vector and the matrix sort through this one routine.
//
// isGreater(i, j) says whether the value at position i is strictly greater than at j;
// exchange(i, j) swaps the two positions.
template <typename IsGreater, typename Exchange>
void combSort(int count, IsGreater isGreater, Exchange exchange)
{
    long long gap = count - 1;
    if (gap <= 0)
        return;
    bool exchanged = false;
    do {
        // The first pass already uses the shrunk gap.
        gap = gap * 10 / 13;
        if (gap == 0)
            gap = 1;
        exchanged = false;
        for (long long i = 1; i + gap <= count; ++i) {
            if (isGreater(int(i), int(i + gap))) {
                exchange(int(i), int(i + gap));
                exchanged = true;
            }
        }
    } while (gap > 1 || exchanged);
}
