// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether an image file holds the art its atlas data describes, from the file
// alone (its PNG header and chunks; nothing is decoded): a PNG whose every
// chunk has its right checksum, at the size the atlas data gives (twice that
// for the double-size "@2x" image), with every frame of the atlas inside it.
// The decoder takes any format and checks no checksum, so a wrong or damaged
// picture would otherwise pass and show dark squares or streaks.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {
class TextureAtlas;
}

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The size of the plain image that `atlas` describes; none, with `fault`, when
// one of its frames reaches outside it.
std::optional<PixelSize> atlasImageSize(const engine::TextureAtlas& atlas, std::string& fault);

// What is wrong with `encoded` as a PNG image of `expected` pixels (any size
// when none): "" when nothing, else a phrase to follow "the file F", such as
// "fails the checksum of its IDAT chunk at byte 91".
std::string pngImageFault(std::span<const std::uint8_t> encoded, std::optional<PixelSize> expected);
