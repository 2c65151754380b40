// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

// Where the tournaments get their random row numbers from.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Starts a new sequence of draws.
    virtual void reseed() = 0;
    // A whole number drawn uniformly from 0 … count − 1 (0 when count is below 1).
    virtual int bounded(int count) = 0;
};

// Uniform draws from a Mersenne Twister, reseeded from the system's entropy source mixed with
// a nanosecond clock, so that two reseedings within the same second still draw differently.
class ClockSeededRandom : public RandomSource
{
public:
    void reseed() override;
    int bounded(int count) override;

private:
    std::mt19937 engine;
};
