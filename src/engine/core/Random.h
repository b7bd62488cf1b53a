// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's random generator: one process-wide stream, seedable, the same
// sequence on every machine for the same seed (PCG32 with explicit conversions).

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);

    // Integer draw: a value from a to b - 1, uniformly; a when b <= a.
    static int range(int a, int b);
    // Float draw: a value from a to b, both ends included.
    static float range(float a, float b);
    // A float from 0 to 1, both included.
    static float value();

    static std::uint32_t nextU32();
};

}  // namespace engine
