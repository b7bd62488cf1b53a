// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/ImageStructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureImages.h"

using engine::imageStructure;

// Checks that a PNG's size is reported only when its chunks are whole from the signature to the
// end, using one good image and damaged variants of it.
TEST(ImageStructure, AWholePngTellsItsSizeAndABrokenOneNothing) {
    const std::vector<std::uint8_t> png = fixture::solidPng(37, 21, {10, 20, 30, 255});
    const auto size = imageStructure(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 21);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> badLength = png;
    // The signature takes 8 bytes and the header chunk 25, so the next chunk's big-endian length
    // starts at byte 33; this is its lowest byte.
    badLength[33 + 3] = 0xFF;  // the first chunk after the header claims far more than the file
    std::vector<std::uint8_t> noHeader = png;
    noHeader[12] = 'X';  // "IHDR" renamed
    // The closing IEND chunk is 12 bytes: length, type and checksum without data. Cutting exactly
    // those leaves every earlier chunk whole.
    const std::vector<Case> broken{
        {"empty", {}},
        {"the signature alone", {png.begin(), png.begin() + 8}},
        {"cut short", {png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)}},
        {"without its end chunk", {png.begin(), png.end() - 12}},
        {"a chunk longer than the file", badLength},
        {"no header chunk first", noHeader},
        {"no image at all", std::vector<std::uint8_t>(64, 'x')},
    };
    for (const Case& c : broken) EXPECT_FALSE(imageStructure(c.bytes)) << c.what;
}
