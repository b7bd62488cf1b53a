// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Random.h"

#include "engine/core/Pcg32.h"

namespace engine {
namespace {

Pcg32& generator() {
    static Pcg32 g;
    return g;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    Pcg32& g = generator();
    g.state = 0;
    // The increment must be odd for the generator to reach its full period.
    g.inc = (seed << 1u) | 1u;
    g.next();
    g.state += 0x853c49e6748fea9bULL ^ seed;
    g.next();
}

std::uint32_t Random::nextU32() {
    return generator().next();
}

int Random::range(int a, int b) {
    // An empty range returns without drawing, so the stream does not advance.
    if (b <= a) return a;
    // Widened first, since b - a can overflow int. For a span of 10, 2^32 % 10 is 6, so the top 6
    // values are redrawn.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value of the span equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = nextU32();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) {
    const float t = value();
    const float v = a + (b - a) * t;
    // Rounding in a + (b - a) can miss b, so the upper end is returned as it is.
    if (t >= 1.0f) return b;
    return v;
}

}  // namespace engine
