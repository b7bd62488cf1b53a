// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PCG32 (XSH RR): a small, fast generator whose sequence is the same on every
// machine. Random keeps the process-wide stream; anything that needs a stream
// of its own (a soak's event draws) holds one.

#include <cstdint>

namespace engine {

struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t inc = 0xda3e39cb94b95bdbULL;  // odd

    std::uint32_t next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

}  // namespace engine
