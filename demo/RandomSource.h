// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Where the tournaments get their random row numbers from.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Starts the draws of one cycle of a lesson: the same lesson and cycle give the same draws.
    virtual void startCycle(std::uint64_t lesson, int cycle) = 0;
    // A whole number drawn uniformly from 0 … count − 1 (0 when count is below 1).
    virtual int bounded(int count) = 0;
};

// Uniform draws from a Mersenne Twister seeded by the lesson and the cycle, the same on every
// platform: the engine and the seed sequence are the standard's own, and a draw rejects the
// engine's few uneven values itself, where a library's distribution follows an algorithm of
// each library's choosing.
class LessonRandom : public RandomSource
{
public:
    void startCycle(std::uint64_t lesson, int cycle) override;
    int bounded(int count) override;

private:
    std::mt19937 engine;
};

// A lesson nobody chose, 1 to 999999: from the system's entropy source mixed with a nanosecond
// clock.
std::uint64_t freshLesson();
