// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "assets/TextureService.h"
#include "common/FigureOutline.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "looks/FigureSprites.h"
#include "support/FixtureImages.h"

using namespace engine;

namespace {

// Renders one circle figure into an offscreen image and checks that each layer lands where it
// should. A generated atlas is written to temporary resources, loaded as figure art and turned
// into sprites, which are then scaled as a figure body would scale them. After one frame the test
// compares the screen quads with each other and reads single pixels along the middle row.
// Distances are fractions of an atlas cell, both when the image is made and when it is sampled.
constexpr int kCell = 64;

// A figure atlas of one circle: a disc body, a small central spot, a ring border
// on the disc's edge and an empty pattern, in cells of 64 pixels.
void writeCircleAtlas(const fixture::TempResources& res) {
    res.write("Images/Atlas/figures.png", fixture::encodePng(4 * kCell, kCell, [](int x, int y) {
                  // The column picks the cell, and u and v run from -0.5 to 0.5 across it,
                  // measured at pixel centres. For x = 96 the cell is 1 and u is 32.5 / 64 - 0.5,
                  // about 0.008, close to the middle.
                  const int cell = x / kCell;
                  const float u = (static_cast<float>(x % kCell) + 0.5f) / kCell - 0.5f;
                  const float v = (static_cast<float>(y) + 0.5f) / kCell - 0.5f;
                  const float r = std::sqrt(u * u + v * v);
                  // The ring covers radii from 0.40 to 0.46 and so straddles the disc's edge at
                  // 0.43. No condition names cell 3, which leaves the pattern transparent.
                  const bool on = (cell == 0 && r < 0.43f) || (cell == 1 && r < 0.12f) ||
                                  (cell == 2 && std::abs(r - 0.43f) < 0.03f);
                  // White pixels take on a sprite's tint unchanged, so a sampled pixel can be
                  // compared directly with the colour of the entry.
                  return on ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0};
              }));
    // The rectangles must follow the order of the cells drawn above: body at 0, spot at 64, border
    // at 128 and pattern at 192.
    res.write("Atlases/figures.json", R"({"name":"figures","width":256,"height":64,"textures":[
        {"name":"circle_body","x":0,"y":0,"w":64,"h":64},{"name":"circle_spot","x":64,"y":0,"w":64,"h":64},
        {"name":"circle_border","x":128,"y":0,"w":64,"h":64},{"name":"circle_pattern_1","x":192,"y":0,"w":64,"h":64}]})");
}

const ColorEntry kYellow{
    "yellow", {255, 210, 40, 255}, {255, 240, 150, 255}, {235, 150, 0, 255}, {255, 120, 40, 255}};

}  // namespace

TEST(FigureSprites, OneFigureDrawnOffscreenShowsBodySpotAndBorderWhereTheyBelong) {
    fixture::TempResources res;
    writeCircleAtlas(res);
    Scene scene;
    auto& graphics =
        scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(400, 400));
    scene.addService<TextureService>(scene);
    auto& camera = scene.createObject("Main Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 0, -10});
    // Half the view height is 384 units, so 768 units fill the 400 pixels of the image.
    camera.setOrthographicSize(384);
    camera.setBackgroundColor(Color::black());

    const auto art = FigureArt::load();
    ASSERT_TRUE(art);
    GameObject& figure = scene.createObject("circle");
    FigurePaint& looks = buildFigureSprites(figure, FigureType::Circle, *art, {kYellow});
    // What the figure body does for a size: each sprite takes its multiple of it.
    const float size = 0.5f;
    // The multiples differ from sprite to sprite, yet all four have to end up with the same box on
    // screen, which the quad comparison below checks.
    looks.bodySprite->transform().setLocalScale(
        {size * kBodySpriteScale, size * kBodySpriteScale, 1});
    looks.spotSprite->transform().setLocalScale(
        {size * kSpotSpriteScale, size * kSpotSpriteScale, 1});
    looks.patternSprite->transform().setLocalScale(
        {size * kPatternSpriteScale, size * kPatternSpriteScale, 1});
    looks.borderSprite->transform().setLocalScale(
        {size * kBorderSpriteScale, size * kBorderSpriteScale, 1});
    scene.frame(0.02f);

    // The four quads coincide: the outline box is 640 x 0.5 units across.
    const auto quads = graphics.frameQuads(camera);
    ASSERT_EQ(quads.size(), 4u);
    for (const ScreenQuad& q : quads)
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(q.corners[i].x, quads[0].corners[i].x, 1e-3);
            EXPECT_NEAR(q.corners[i].y, quads[0].corners[i].y, 1e-3);
        }
    const float cellPixels = quads[0].corners[1].x - quads[0].corners[0].x;
    // 320 units at 400 / 768 pixels per unit come to about 166.7 pixels for the outline.
    EXPECT_NEAR(cellPixels * kFigureImageOutlineFraction, 320 * 400 / 768.0f, 0.5f);

    const auto& image = static_cast<const OffscreenBackend&>(graphics.backend());
    // Samples the middle row at a distance from the image centre, given in cell widths. Negative
    // values go left.
    auto at = [&](float fractionOfCell) {
        return image.pixel(200 + static_cast<int>(fractionOfCell * cellPixels), 200);
    };
    EXPECT_EQ(at(0), kYellow.spotColor) << "the spot lies over the body's centre";
    // 0.3 lies outside the spot's radius of 0.12 and inside the ring, which begins at 0.40, so
    // only the body shows there.
    EXPECT_EQ(at(0.3f), kYellow.bodyColor);
    EXPECT_EQ(at(-0.3f), kYellow.bodyColor);
    EXPECT_EQ(at(0.43f), kYellow.borderColor);
    // A cell ends at 0.5 from its middle, so 0.6 shows the black background.
    EXPECT_EQ(at(0.6f), (Color32{0, 0, 0, 255}));
}
