// SPDX-License-Identifier: GPL-3.0-or-later
// The levels a texture prepares for drawing, held against a plain texel-by-texel
// reference: premultiplied colours, rounded 2 x 2 averages that repeat the edge
// of an odd side, and the blocks a sampler may skip.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::uint32_t channel(std::uint32_t p, int c) {
    return (p >> (8 * c)) & 255;
}

std::vector<std::uint32_t> referenceBase(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const double a = rgba[i + 3];
        std::uint32_t p = static_cast<std::uint32_t>(a) << 24;
        for (int c = 0; c < 3; ++c)
            p |= static_cast<std::uint32_t>(
                     std::lround(rgba[i + static_cast<std::size_t>(c)] * a / 255.0))
                 << (8 * c);
        out.push_back(p);
    }
    return out;
}

std::vector<std::uint32_t> referenceHalf(const std::vector<std::uint32_t>& src, int w, int h) {
    const int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
    auto at = [&](int x, int y) {
        return src[static_cast<std::size_t>(std::min(y, h - 1) * w + std::min(x, w - 1))];
    };
    std::vector<std::uint32_t> out;
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c) {
                const std::uint32_t sum =
                    channel(at(2 * x, 2 * y), c) + channel(at(2 * x + 1, 2 * y), c) +
                    channel(at(2 * x, 2 * y + 1), c) + channel(at(2 * x + 1, 2 * y + 1), c);
                p |= ((sum + 2) / 4) << (8 * c);
            }
            out.push_back(p);
        }
    return out;
}

// A block is clear when no texel within one block of it in any direction shows.
bool referenceClear(const TextureLevel& l, int bx, int by) {
    constexpr int b = 1 << TextureLevel::kBlockShift;
    for (int y = (by - 1) * b; y < (by + 2) * b; ++y)
        for (int x = (bx - 1) * b; x < (bx + 2) * b; ++x)
            if (x >= 0 && y >= 0 && x < l.width && y < l.height &&
                l.pixels[static_cast<std::size_t>(y * l.width + x)])
                return false;
    return true;
}

}  // namespace

TEST(TextureLevels, MatchAPlainReferenceOnEveryLevel) {
    // Odd sides, a mostly transparent field with opaque, half-transparent and
    // clear islands, as figure art has.
    constexpr int kWidth = 77, kHeight = 41;
    Random::seed(7);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4), 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if ((x / 16 + y / 12) % 2) continue;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(Random::range(0, 256));
            const int kind = Random::range(0, 3);
            p[3] = static_cast<std::uint8_t>(kind == 0   ? 255
                                             : kind == 1 ? Random::range(1, 255)
                                                         : 0);
        }
    auto t = Texture::create(kWidth, kHeight);
    t->setPixels(rgba);
    const std::vector<TextureLevel>& levels = t->levels();

    std::vector<std::uint32_t> expected = referenceBase(rgba);
    int w = kWidth, h = kHeight;
    ASSERT_EQ(levels.size(), 7u);  // 77x41, 38x20, 19x10, 9x5, 4x2, 2x1, 1x1
    for (const TextureLevel& l : levels) {
        ASSERT_EQ(l.width, w);
        ASSERT_EQ(l.height, h);
        ASSERT_EQ(l.pixels, expected);
        for (int by = 0; by * 8 < h; ++by)
            for (int bx = 0; bx * 8 < w; ++bx)
                EXPECT_EQ(l.clearAround(bx * 8, by * 8), referenceClear(l, bx, by))
                    << w << "x" << h << " block " << bx << "," << by;
        expected = referenceHalf(expected, w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
}
