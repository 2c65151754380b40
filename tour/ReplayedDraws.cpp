// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tour/ReplayedDraws.h"

#include <QtGlobal>
#include <utility>

ReplayedDraws::ReplayedDraws(std::vector<int> rows)
    : rows(std::move(rows))
{
}

void ReplayedDraws::startCycle(std::uint64_t, int)
{
    next = 0;
}

int ReplayedDraws::bounded(int count)
{
    // Past its end the list starts again: with 16 rows, the draw at next = 16 takes rows[0].
    const int row = rows.at(next % rows.size());
    ++next;
    if (row < 1 || row > count)
        qFatal("A replayed draw of row %d lies outside 1 … %d", row, count);
    // The list counts from 1 and the result from 0, so row 3 returns 2.
    return row - 1;
}
