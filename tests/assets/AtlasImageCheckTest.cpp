// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/AtlasImageCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureAtlas.h"

namespace {

// A whole 1x1 PNG: signature, IHDR, IDAT, IEND.
const std::vector<std::uint8_t> kOnePixel = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Flips the lowest bit of one byte. The bytes are taken by value, so kOnePixel stays whole for the
// other cases; the index must lie inside them.
std::vector<std::uint8_t> changed(std::vector<std::uint8_t> bytes, std::size_t at) {
    bytes[at] ^= 0x01;
    return bytes;
}

}  // namespace

TEST(AtlasImageCheck, AWholePngOfTheAtlasSizePassesAndEveryFaultIsNamed) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<PixelSize> expected;
        std::string fault;
    };
    // The end chunk is 12 bytes: length, type and checksum of 4 each, with no data. Dropping it
    // leaves 58 of the 70 bytes, which end exactly where IDAT does. Dropping 20 leaves 50, 8 short
    // of the end of IDAT.
    const std::vector<std::uint8_t> noEnd(kOnePixel.begin(), kOnePixel.end() - 12);
    const std::vector<std::uint8_t> cut(kOnePixel.begin(), kOnePixel.end() - 20);
    // Without an expected size the dimensions are not compared. The 8 signature bytes put IHDR at
    // byte 8, and its 25 bytes put IDAT at 33; messages give these chunk starts, not the damaged
    // byte. Byte 20 lies in the height and byte 44 in the compressed data, so each flip breaks one
    // checksum.
    const Case cases[] = {
        {kOnePixel, std::nullopt, ""},
        {kOnePixel, PixelSize{1, 1}, ""},
        {kOnePixel, PixelSize{512, 480}, "is 1x1 pixels where its atlas data wants 512x480"},
        {changed(kOnePixel, 1), std::nullopt, "is not a PNG image"},
        {{}, std::nullopt, "is not a PNG image"},
        {changed(kOnePixel, 44), std::nullopt, "fails the checksum of its IDAT chunk at byte 33"},
        {changed(kOnePixel, 20), std::nullopt, "fails the checksum of its IHDR chunk at byte 8"},
        {noEnd, std::nullopt, "is cut short: it has no end chunk"},
        {cut, std::nullopt, "is cut short in its IDAT chunk at byte 33"},
    };
    for (const Case& c : cases) EXPECT_EQ(pngImageFault(c.bytes, c.expected), c.fault) << c.fault;
}

TEST(AtlasImageCheck, AnAtlasWhoseFramesReachOutsideItsSizeHasNoImageSize) {
    std::string fault;
    // The right frame ends at 32 + 32 = 64, exactly on the edge, which still counts as inside.
    const engine::TextureAtlas fits("a", 64, 32,
                                    {{"left", "", 0, 0, 32, 32}, {"right", "", 32, 0, 32, 32}});
    EXPECT_EQ(atlasImageSize(fits, fault), (PixelSize{64, 32}));
    // Here the second frame ends at 40 + 32 = 72, past the width of 64.
    const engine::TextureAtlas outside("a", 64, 32,
                                       {{"left", "", 0, 0, 32, 32}, {"wide", "", 40, 0, 32, 32}});
    EXPECT_FALSE(atlasImageSize(outside, fault));
    EXPECT_EQ(fault, "the frame of wide reaches outside its 64x32 pixels");
}
