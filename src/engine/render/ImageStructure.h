// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an encoded image says of itself, read without decoding it: its size,
// and whether its structure is whole. For a PNG that is the signature, the
// header chunk first and every chunk inside the file up to the end chunk;
// other formats are asked of the decoder's header reader. Cost: a walk over
// the chunks' headers, no pixel decoded; a file damaged inside its chunks
// passes, and is found when it is decoded.

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct ImageSize {
    int width = 0, height = 0;
};

// The size the image declares; none when its structure is broken.
std::optional<ImageSize> imageStructure(std::span<const std::uint8_t> encoded);

}  // namespace engine
