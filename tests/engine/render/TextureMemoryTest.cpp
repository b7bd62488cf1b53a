// SPDX-License-Identifier: GPL-3.0-or-later
// What a texture keeps in memory: a texture decoded from an image holds only
// its levels once they are built, lets them go on request and decodes them
// again, exactly, when asked; one whose pixels were set by code keeps them.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "support/FixtureImages.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> decoded(int w, int h) {
    auto t = Texture::create(1, 1);
    EXPECT_TRUE(t->loadImage(fixture::encodePng(w, h, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 5), 77,
                       static_cast<std::uint8_t>((x + y) * 3)};
    })));
    return t;
}

std::size_t levelBytes(const Texture& t) {
    std::size_t bytes = 0;
    for (const TextureLevel& l : t.levels())
        bytes += l.pixels.size() * sizeof(std::uint32_t) + l.clearBlocks.size();
    return bytes;
}

}  // namespace

TEST(TextureMemory, ADecodedTextureLetsGoAndDecodesTheSameContentAgain) {
    auto t = decoded(37, 21);
    ASSERT_TRUE(t->decodable());
    const std::vector<std::uint8_t> pixels = t->pixels();
    t->apply();
    // The pixels went with the building of the levels.
    EXPECT_EQ(t->decodedBytes(), levelBytes(*t));
    std::vector<std::vector<std::uint32_t>> levels;
    for (const TextureLevel& l : t->levels()) levels.push_back(l.pixels);
    const std::uint64_t version = t->version();

    t->releaseDecoded();
    EXPECT_EQ(t->decodedBytes(), 0u);
    EXPECT_EQ(t->version(), version);  // what was uploaded stays valid
    EXPECT_EQ(t->levelCount(), static_cast<int>(levels.size()));
    EXPECT_EQ(t->levelFor(4.5f), 2);
    EXPECT_EQ(t->decodedBytes(), 0u);  // neither asks for the levels

    ASSERT_EQ(t->levels().size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(t->levels()[i].pixels, levels[i]);
    t->releaseDecoded();
    EXPECT_EQ(t->pixels(), pixels);
}

TEST(TextureMemory, PixelsSetByCodeAreKeptAndDestroyFreesEverything) {
    auto t = decoded(8, 8);
    t->setPixels(std::vector<std::uint8_t>(8 * 8 * 4, 200));
    EXPECT_FALSE(t->decodable());
    t->apply();
    t->releaseDecoded();
    EXPECT_EQ(t->pixels(), std::vector<std::uint8_t>(8 * 8 * 4, 200));
    EXPECT_EQ(t->decodedBytes(), 8u * 8 * 4 + levelBytes(*t));

    t->destroy();
    EXPECT_EQ(t->decodedBytes(), 0u);
    EXPECT_EQ(t->levelCount(), 0);
    EXPECT_TRUE(t->levels().empty());
}

// The count known from the size alone matches the chain built.
TEST(TextureMemory, TheLevelCountFollowsTheLongerSide) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{
             {1, 1}, {2, 1}, {1, 3}, {20, 6}, {64, 64}, {65, 7}, {3, 130}}) {
        auto t = Texture::create(w, h);
        EXPECT_EQ(t->levelCount(), static_cast<int>(t->levels().size())) << w << "x" << h;
    }
}
