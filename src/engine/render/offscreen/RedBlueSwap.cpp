// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/offscreen/RedBlueSwap.h"

namespace engine {

// Copies a picture row by row, exchanging the first and third bytes of each word; source and
// target rows must not overlap, as __restrict promises.
void copySwappingRedBlue(const std::uint32_t* from, std::size_t fromStride, std::uint32_t* to,
                         std::size_t toStride, int width, int height) {
    for (int y = 0; y < height; ++y, from += fromStride, to += toStride) {
        const std::uint32_t* __restrict source = from;
        std::uint32_t* __restrict target = to;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = source[x];
            // For example, 0x44332211 becomes 0x44112233.
            target[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
}

}  // namespace engine
