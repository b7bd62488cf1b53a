// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"

using namespace engine;
using fixture::UiScene;

namespace {

// A white 64 x 64 texture whose 16-texel corners are cut to transparent
// squares, so that a drawing shows where the corners went.
std::shared_ptr<Sprite> cornerCutSprite() {
    auto texture = Texture::create(64, 64);
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x < 16 || x >= 48) && (y < 16 || y >= 48))
                rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)] = 0;
    texture->setPixels(rgba);
    texture->setFilterMode(FilterMode::Point);
    return Sprite::create(texture);
}

std::vector<ScreenQuad> quadsOf(UiScene& ui) {
    std::vector<ScreenQuad> quads;
    ui.ui.collectOverlay(quads, 600, 900);
    return quads;
}

}  // namespace

TEST(UiImage, ASlicedImageKeepsItsCornersAtTheirSizeWhileTheRestStretches) {
    UiScene ui(600, 900);
    GameObject& panel = ui.image("panel", {.pivot = {0, 0}, .size = {400, 200}});
    auto& image = *panel.getComponent<UiImage>();
    image.setSprite(cornerCutSprite());
    image.setSlices({.border = 16, .corner = 40});
    ui.scene.frame(UiScene::kFrame);

    const std::vector<ScreenQuad> quads = quadsOf(ui);
    ASSERT_EQ(quads.size(), 9u);
    // The first quad is the bottom-left corner: 40 units square, showing the
    // sprite's bottom-left 16 texels (v down: rows 48..64).
    const ScreenQuad& corner = quads[0];
    // The panel spans x 300..700 (cut at the screen's 600) and y 450..650 from
    // the bottom; quads are in pixels from the top left.
    EXPECT_EQ(corner.corners[0], (Vec2{300, 900 - 490}));
    EXPECT_EQ(corner.corners[2], (Vec2{340, 900 - 450}));
    EXPECT_EQ(corner.uv[0], (Vec2{0, 0.75f}));
    EXPECT_EQ(corner.uv[2], (Vec2{0.25f, 1}));

    // Drawn: the corners' cuts show the black behind, the edges between them are filled.
    const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(ui.pixel(310, 460), black) << "inside the bottom-left corner's cut";
    EXPECT_EQ(ui.pixel(350, 460), white) << "bottom edge";
    EXPECT_EQ(ui.pixel(310, 500), white) << "left edge";
    EXPECT_EQ(ui.pixel(310, 640), black) << "inside the top-left corner's cut";
}

TEST(UiImage, CornersShrinkToFitASmallRectangleAndEmptySlicesAreLeftOut) {
    UiScene ui(600, 900);
    GameObject& pill = ui.image("pill", {.size = {120, 40}});
    auto& image = *pill.getComponent<UiImage>();
    image.setSprite(cornerCutSprite());
    image.setSlices({.border = 16, .corner = 40});
    const std::vector<ScreenQuad> quads = quadsOf(ui);
    // Corners 20 units (half the height): no middle row, so two rows of three.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_FLOAT_EQ(quads[0].corners[1].x - quads[0].corners[0].x, 20);
    EXPECT_FLOAT_EQ(quads[1].corners[1].x - quads[1].corners[0].x, 80);

    image.setSlices({});
    EXPECT_EQ(quadsOf(ui).size(), 1u) << "not sliced";
}
