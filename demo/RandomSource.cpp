// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/RandomSource.h"

#include <chrono>

void LessonRandom::startCycle(std::uint64_t lesson, int cycle)
{
    std::seed_seq seed{std::uint32_t(lesson), std::uint32_t(lesson >> 32), std::uint32_t(cycle)};
    engine.seed(seed);
}

int LessonRandom::bounded(int count)
{
    if (count < 1)
        return 0;
    // The engine gives every 32-bit value alike; the lowest 2^32 mod count of them would favour
    // the small remainders, so they are drawn again.
    const std::uint32_t range = std::uint32_t(count);
    const std::uint32_t uneven = (0u - range) % range;
    for (;;) {
        const std::uint32_t value = std::uint32_t(engine());
        if (value >= uneven)
            return int(value % range);
    }
}

std::uint64_t freshLesson()
{
    std::random_device entropy;
    const auto nanoseconds = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Six digits at most, which a teacher notes down easily.
    return (((std::uint64_t(entropy()) << 32) | entropy()) ^ std::uint64_t(nanoseconds)) % 999999 +
           1;
}
