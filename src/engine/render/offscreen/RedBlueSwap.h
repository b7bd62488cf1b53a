// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies the rasteriser's pixel words (bytes r, g, b, a) into a picture of
// words with the bytes b, g, r, a, as most windows' surfaces hold them: red and
// blue trade places, green and alpha stay. A loop the compiler widens, where a
// general converter reads and packs every channel of every pixel.

#include <cstddef>
#include <cstdint>

namespace engine {

// `height` rows of `width` words; strides in words.
void copySwappingRedBlue(const std::uint32_t* from, std::size_t fromStride, std::uint32_t* to,
                         std::size_t toStride, int width, int height);

}  // namespace engine
