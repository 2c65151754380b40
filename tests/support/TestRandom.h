// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demo/RandomSource.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

// Draws that a test writes down in advance, as 1-based row numbers. A draw outside the range
// asked for, or one past the end of the script, is recorded as a problem and answered with 1.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom(std::initializer_list<int> rows)
        : rows(rows)
    {
    }
    explicit ScriptedRandom(const std::vector<int>& rows)
        : rows(rows.begin(), rows.end())
    {
    }

    void startCycle(std::uint64_t, int) override { ++cyclesStarted; }
    int bounded(int count) override
    {
        if (rows.empty()) {
            problems.append(
                QStringLiteral("draw from 1..%1 past the end of the script").arg(count));
            return 0;
        }
        const int row = rows.front();
        rows.pop_front();
        if (row < 1 || row > count)
            problems.append(QStringLiteral("scripted row %1 outside 1..%2").arg(row).arg(count));
        return row - 1;
    }

    bool allUsed() const { return rows.empty(); }

    int cyclesStarted = 0;
    QStringList problems;

private:
    std::deque<int> rows;
};

// Uniform draws from a fixed seed. Reseeding keeps the sequence going, so that many cycles of
// the demonstration draw a long deterministic sequence.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(unsigned seed)
        : engine(seed)
    {
    }

    void startCycle(std::uint64_t, int) override {}
    int bounded(int count) override
    {
        return std::uniform_int_distribution<int>(0, count - 1)(engine);
    }

private:
    std::mt19937 engine;
};
