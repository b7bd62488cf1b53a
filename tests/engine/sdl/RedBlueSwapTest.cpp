// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "engine/render/offscreen/RedBlueSwap.h"

using namespace engine;

// The copy into a window's surface gives the words SDL's own converter gives,
// in both formats it is used for (of one without alpha, the colour bytes).
TEST(RedBlueSwap, GivesWhatSdlsConverterGives) {
    constexpr int kWidth = 3, kHeight = 2;
    constexpr std::size_t kFromStride = 4, kToStride = 5;  // rows with gaps after them
    const std::array<std::uint32_t, kFromStride* kHeight> from = {
        0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0x12345678u,
        0x80402010u, 0xFFFFFFFFu, 0x00000000u, 0x9ABCDEF0u};
    for (const auto& [format, mask] : {std::pair{SDL_PIXELFORMAT_ARGB8888, 0xFFFFFFFFu},
                                       std::pair{SDL_PIXELFORMAT_RGB888, 0x00FFFFFFu}}) {
        std::array<std::uint32_t, kToStride * kHeight> sdl{}, ours{};
        ASSERT_EQ(SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, from.data(),
                                    kFromStride * 4, format, sdl.data(), kToStride * 4),
                  0);
        copySwappingRedBlue(from.data(), kFromStride, ours.data(), kToStride, kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = y * kToStride + x;
                EXPECT_EQ(ours[i] & mask, sdl[i] & mask)
                    << SDL_GetPixelFormatName(format) << " " << x << "," << y;
            }
        EXPECT_EQ(ours[kWidth], 0u) << "the gap after a row stays as it was";
    }
}
