// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/ImageStructure.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Finds the size an encoded image declares. imageStructure() looks at the first eight bytes: a PNG
// goes to pngStructure(), which walks its chunks up to the end chunk, and other data goes to
// stb_image's header query.
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFraming = 12;  // length, type, CRC

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::optional<ImageSize> pngStructure(std::span<const std::uint8_t> png) {
    std::optional<ImageSize> size;
    // The caller has checked that the signature is there, and `at` never passes the end, so the
    // unsigned subtraction cannot wrap.
    for (std::size_t at = sizeof kPngSignature; png.size() - at >= kChunkFraming;) {
        const std::uint32_t length = bigEndian(&png[at]);
        const std::uint8_t* type = &png[at + 4];
        // The length is compared with what is left, not added to `at` first: with 50 bytes left a
        // chunk may hold at most 38.
        if (length > png.size() - at - kChunkFraming) return std::nullopt;
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        // Refuses both a first chunk that is not IHDR and a second IHDR.
        if (header != !size) return std::nullopt;  // the header first, and once
        if (header) {
            if (length < 8) return std::nullopt;
            size = ImageSize{static_cast<int>(bigEndian(&png[at + 8])),
                             static_cast<int>(bigEndian(&png[at + 12]))};
            // A declared value of 2^31 or more turns negative in the cast and is refused here
            // along with zero.
            if (size->width <= 0 || size->height <= 0) return std::nullopt;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return size;
        at += kChunkFraming + length;
    }
    return std::nullopt;  // cut short before its end chunk
}

}  // namespace

std::optional<ImageSize> imageStructure(std::span<const std::uint8_t> encoded) {
    if (encoded.size() >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), encoded.begin()))
        return pngStructure(encoded);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels))
        return std::nullopt;
    return ImageSize{w, h};
}

}  // namespace engine
