// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/demo/RandomSource.h"

#include <chrono>

// Seeds one Mersenne Twister and draws from it: each bounded() call with a count of at least 1
// continues the sequence the last reseed() began.
void ClockSeededRandom::reseed()
{
    std::random_device entropy;
    const auto nanoseconds = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{entropy(), entropy(), unsigned(nanoseconds), unsigned(nanoseconds >> 32)};
    engine.seed(seed);
}

int ClockSeededRandom::bounded(int count)
{
    if (count < 1)
        return 0;
    // Both ends are inclusive: count 4 gives 0 to 3.
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}
