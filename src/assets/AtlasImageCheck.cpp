// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/AtlasImageCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/render/TextureAtlas.h"

namespace {

// Checks an atlas image against its atlas data without decoding it. atlasImageSize turns the
// atlas's dimensions into whole pixels and refuses frames that stick out. pngImageFault then walks
// the PNG chunk by chunk, comparing each checksum and, if a size is given, the header's size with
// it. Both report trouble as a phrase that the caller completes with the file's name.
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Length, type and checksum around each chunk's data.
constexpr std::size_t kChunkFrame = 12;
// Width and height take 4 bytes each, five single-byte settings follow.
constexpr std::size_t kHeaderLength = 13;

// The CRC-32 of PNG chunks (and zlib, gzip), one table step a byte.
class Crc32 {
public:
    // Each entry is the remainder of one byte value after eight shifts, with 0xEDB88320 as the
    // bit-reversed CRC-32 polynomial; of() can then handle a whole byte per step.
    Crc32() {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table_[n] = c;
        }
    }
    // Starts from all ones and inverts at the end, as the PNG standard asks. The four bytes "IEND"
    // give 0xAE426082; no bytes give 0.
    std::uint32_t of(std::span<const std::uint8_t> bytes) const {
        std::uint32_t c = 0xFFFFFFFFu;
        for (const std::uint8_t b : bytes) c = table_[(c ^ b) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    }

private:
    std::array<std::uint32_t, 256> table_{};
};

// Widens each byte before shifting, so that a first byte of 0x80 or more does not land in the sign
// bit of an int. The bytes 00 00 00 0D give 13. The caller must have checked that four bytes are
// there.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

std::string sizeText(PixelSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

}  // namespace

std::optional<PixelSize> atlasImageSize(const engine::TextureAtlas& atlas, std::string& fault) {
    const PixelSize size{static_cast<int>(std::lround(atlas.width())),
                         static_cast<int>(std::lround(atlas.height()))};
    // The test is a negated "all inside", so a coordinate that is not a number fails it too.
    // Touching the edge is allowed: x 200 with w 56 fits a width of 256, w 57 does not.
    for (const engine::TextureAtlas::Entry& e : atlas.entries())
        if (!(e.x >= 0 && e.y >= 0 && e.w >= 0 && e.h >= 0 && e.x + e.w <= atlas.width() &&
              e.y + e.h <= atlas.height())) {
            fault = "the frame of " + e.name + " reaches outside its " + sizeText(size) + " pixels";
            return std::nullopt;
        }
    return size;
}

std::string pngImageFault(std::span<const std::uint8_t> encoded,
                          std::optional<PixelSize> expected) {
    static const Crc32 crc;
    if (encoded.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), encoded.begin()))
        return "is not a PNG image";
    std::size_t at = kSignature.size();
    bool first = true, ended = false, data = false;
    while (at < encoded.size() && !ended) {
        if (encoded.size() - at < kChunkFrame) return "is cut short at byte " + std::to_string(at);
        const std::uint32_t length = bigEndian32(&encoded[at]);
        const std::string_view type(reinterpret_cast<const char*>(&encoded[at + 4]), 4);
        const std::string chunk =
            "its " + std::string(type) + " chunk at byte " + std::to_string(at);
        // Compared by subtraction, which cannot wrap here because the frame's 12 bytes are known
        // to be present. This must precede the reads that depend on length.
        if (length > encoded.size() - at - kChunkFrame) return "is cut short in " + chunk;
        // The checksum covers the type and the data but not the length field, hence the start at
        // +4 and the 4 extra bytes.
        const auto body = encoded.subspan(at + 4, 4 + std::size_t{length});
        if (crc.of(body) != bigEndian32(&encoded[at + 8 + length]))
            return "fails the checksum of " + chunk;
        // Runs after the checksum test, so a damaged header is reported as damaged and not as a
        // wrong size.
        if (first) {
            if (type != "IHDR" || length != kHeaderLength) return "does not begin with its header";
            const PixelSize size{static_cast<int>(bigEndian32(&encoded[at + 8])),
                                 static_cast<int>(bigEndian32(&encoded[at + 12]))};
            if (expected && size != *expected)
                return "is " + sizeText(size) + " pixels where its atlas data wants " +
                       sizeText(*expected);
        }
        first = false;
        data = data || type == "IDAT";
        ended = type == "IEND";
        // A header chunk at byte 8 with 13 data bytes puts the next chunk at 8 + 12 + 13 = 33.
        // Bytes after the end chunk are not looked at.
        at += kChunkFrame + length;
    }
    if (!data) return "holds no image data";
    if (!ended) return "is cut short: it has no end chunk";
    return {};
}
