// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "support/FixtureImages.h"

using namespace engine;

// Checks how images become textures with ever smaller levels, and how atlas descriptions become
// names, identifiers, indices and texture coordinates. Images are encoded in memory and atlases
// are given as JSON text, except for one read from a temporary resource folder. Bad input must be
// refused, with a false or null result.
TEST(Texture, DecodesImagesKeepsReadablePixelsAndBuildsLevelsDownToOnePixel) {
    auto t = Texture::create(4, 4);
    const auto png = fixture::encodePng(20, 6, [](int x, int) {
        return x < 10 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 128};
    });
    ASSERT_TRUE(t->loadImage(png));
    EXPECT_EQ(t->width(), 20);
    EXPECT_EQ(t->height(), 6);
    EXPECT_EQ(t->pixels()[0], 255);
    // Byte 3 of the last pixel in the first row. The readable pixels are straight RGBA, unlike the
    // premultiplied levels.
    EXPECT_EQ(t->pixels()[(19) * 4 + 3], 128);

    const auto& levels = t->levels();
    ASSERT_EQ(levels.size(), 5u);  // 20x6, 10x3, 5x1, 2x1, 1x1
    EXPECT_EQ(levels[1].width, 10);
    // Each level halves both sides, rounding down but never below 1, so 5x1 is followed by 2x1.
    EXPECT_EQ(levels[1].height, 3);
    EXPECT_EQ(levels.back().width, 1);
    EXPECT_EQ(levels.back().height, 1);
    // Premultiplied: half-transparent blue is stored as (0, 0, 128, 128).
    EXPECT_EQ(levels[0].pixels[19], 0x80800000u);

    EXPECT_EQ(t->levelFor(0.5f), 0);
    EXPECT_EQ(t->levelFor(1.9f), 0);
    EXPECT_EQ(t->levelFor(2.0f), 1);
    // The level is the base-2 logarithm rounded down and held between 0 and the last level: 5 lies
    // between 4 and 8, giving 2, and a huge ratio stops at 4.
    EXPECT_EQ(t->levelFor(5.0f), 2);
    EXPECT_EQ(t->levelFor(1e6f), 4);

    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    EXPECT_FALSE(t->loadImage(garbage));
    // A failed load leaves the earlier image in place.
    EXPECT_EQ(t->width(), 20);
}

TEST(TextureAtlas, MapsNamesToIdentifiersToIndicesAndNormalisedRects) {
    const auto atlas = TextureAtlas::parse(R"({"name":"figures","width":200,"height":100,
        "textures":[{"name":"circle_body","x":0,"y":0,"w":100,"h":100},
                    {"name":"circle_spot","x":100,"y":50,"w":50,"h":50}]})");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "figures");
    EXPECT_EQ(atlas->textureNames(), (std::vector<std::string>{"circle_body", "circle_spot"}));
    const std::string id = atlas->textureIdentifier("circle_spot");
    EXPECT_FALSE(id.empty());
    EXPECT_NE(id, atlas->textureIdentifier("circle_body"));
    EXPECT_EQ(atlas->textureIndex(id), 1);
    EXPECT_EQ(atlas->textureIdentifier("missing"), "");
    // An unknown name gives an empty identifier and that gives -1, so looking up a name in two
    // steps needs no check in between.
    EXPECT_EQ(atlas->textureIndex(""), -1);
    EXPECT_EQ(atlas->indexOf("missing"), -1);

    // Pixel rects are divided by the atlas size: x 100 to 150 of 200 gives 0.5 to 0.75, y 50 to
    // 100 of 100 gives 0.5 to 1. Corners 0 and 2 are opposite.
    const auto uv = atlas->uv(1);
    EXPECT_FLOAT_EQ(uv[0].x, 0.5f);
    EXPECT_FLOAT_EQ(uv[0].y, 0.5f);
    EXPECT_FLOAT_EQ(uv[2].x, 0.75f);
    EXPECT_FLOAT_EQ(uv[2].y, 1.0f);
}

TEST(TextureAtlas, LoadsFromResourcesAndRefusesMalformedData) {
    fixture::TempResources res;
    // The bare name "face" is looked up as Atlases/face.json. An empty texture list is valid,
    // while leaving the list out is refused below.
    res.write("Atlases/face.json", R"({"name":"face","width":64,"height":64,"textures":[]})");
    const auto face = TextureAtlas::load("face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name(), "face");

    Log::clear();
    EXPECT_EQ(TextureAtlas::load("missing"), nullptr);
    EXPECT_TRUE(Log::contains("Atlases/missing", Log::Level::Error));
    EXPECT_EQ(TextureAtlas::parse("{not json"), nullptr);
    EXPECT_EQ(TextureAtlas::parse(R"({"name":"x","width":10,"height":10})"), nullptr);
    EXPECT_EQ(TextureAtlas::parse(R"({"name":"x","width":0,"height":10,"textures":[]})"), nullptr);
}
