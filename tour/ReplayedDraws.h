// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/RandomSource.h"

#include <vector>

// Draws that repeat a fixed list of row numbers from its start at the start of every cycle, so that
// the tour's pictures come out the same at every run.
class ReplayedDraws : public RandomSource
{
public:
    // `rows` are 1-based row numbers, each within the count it will be drawn from.
    explicit ReplayedDraws(std::vector<int> rows);

    void startCycle(std::uint64_t lesson, int cycle) override;
    int bounded(int count) override;

private:
    std::vector<int> rows;
    std::size_t next = 0;
};
