// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded noise and random choices: the same sequence for the same seed on
// every machine, so the generated files never change between builds.

#include <cstdint>

namespace soundgen {

class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

    // Uniform in [0, 1).
    double unit() {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
    // White noise sample in [-1, 1).
    float white() { return static_cast<float>(unit() * 2.0 - 1.0); }
    double between(double a, double b) { return a + (b - a) * unit(); }
    // An integer from 0 to count - 1.
    int pick(int count) { return static_cast<int>(unit() * count); }

private:
    std::uint64_t state_;
};

}  // namespace soundgen
