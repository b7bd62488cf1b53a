// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiText.h"

using namespace engine;
using fixture::UiScene;

namespace {

// Checks how fonts are found, how text becomes a texture and where UiText puts that texture on the
// screen. The tests share roundedFont(), which needs the rounded face to be available and reports
// a failure without stopping the test, so callers that use the font directly assert it first. The
// Font tests measure rendered textures; the UiText tests build a scene and look either at its
// pixels or at the quads collected for the overlay.
std::shared_ptr<const Font> roundedFont() {
    std::string error;
    auto font = Font::find(kRoundedUiFont, error);
    EXPECT_TRUE(font) << error;
    return font;
}

// Pixels of the texture that glyphs cover.
int inkedTexels(const Texture& t) {
    int n = 0;
    // Four bytes to a pixel with alpha last, so the walk starts at index 3. Faint edge pixels
    // count too.
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 0;
    return n;
}

}  // namespace

TEST(Font, TheRoundedFaceIsFoundByFamilyOrByItsFile) {
    const auto byFamily = roundedFont();
    ASSERT_TRUE(byFamily);
    EXPECT_EQ(byFamily->family(), "Comfortaa");
    EXPECT_EQ(byFamily->file().filename(), "Comfortaa-Bold.ttf");

    std::string error;
    // The family is unknown, so the match has to come from the file.
    const auto byFile =
        Font::find({.family = "No Such Family", .file = kRoundedUiFont.file}, error);
    ASSERT_TRUE(byFile) << error;
    EXPECT_EQ(byFile->family(), "Comfortaa");
}

TEST(Font, AMissingFontIsAnErrorNotASubstitute) {
    std::string error;
    const auto font =
        Font::find({.family = "No Such Family", .file = "/nonexistent/NoSuchFont.ttf"}, error);
    EXPECT_FALSE(font);
    // The message must name both the family and the file, so that whoever reads it knows what was
    // looked for.
    EXPECT_NE(error.find("No Such Family"), std::string::npos) << error;
    EXPECT_NE(error.find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << error;
}

TEST(Font, TextIsSetAtItsPixelSizeWithLineBreaksAndWrapping) {
    const auto font = roundedFont();
    ASSERT_TRUE(font);
    const auto one = font->render("Play", {.pixelSize = 40});
    const auto two = font->render("Play\nИграть", {.pixelSize = 40});
    const auto large = font->render("Play", {.pixelSize = 80});
    const auto wrapped = font->render("Sound effects", {.pixelSize = 40, .wrapWidth = 150});
    ASSERT_TRUE(one && two && large && wrapped);
    EXPECT_GT(inkedTexels(*one), 100);
    // Two lines should be twice as high as one; 2 pixels are allowed for rounding.
    EXPECT_GE(two->height(), 2 * one->height() - 2);
    // Doubling the pixel size doubles the width, within 4 pixels since glyph widths are rounded at
    // each size.
    EXPECT_NEAR(large->width(), 2 * one->width(), 4);
    EXPECT_LE(wrapped->width(), 150);
    // The caption is wider than 150 pixels at this size, so it must break into at least two lines
    // to fit.
    EXPECT_GE(wrapped->height(), 2 * one->height() - 2);
    EXPECT_FALSE(font->render("", {.pixelSize = 40}));
}

TEST(Font, BytesThatAreNotUtf8AreReplacedNotFatal) {
    const auto font = roundedFont();
    ASSERT_TRUE(font);
    // The bytes ff and fe never occur in valid UTF-8.
    const auto t = font->render("ok\xff\xfe", {.pixelSize = 20});
    ASSERT_TRUE(t);
    EXPECT_GT(inkedTexels(*t), 0);
}

TEST(Font, TextTooLargeToDrawIsRefusedWithALogLine) {
    const auto font = roundedFont();
    ASSERT_TRUE(font);
    // Clears earlier lines, so that the message found below must come from this render.
    Log::clear();
    EXPECT_FALSE(font->render("Huge", {.pixelSize = 6000}));
    EXPECT_TRUE(Log::contains("Text too large to draw", Log::Level::Error));
}

TEST(UiText, IsDrawnHeadlessInsideItsRectangleLatinAndCyrillicAlike) {
    for (const char* caption : {"Pebble Jar", "Жёлтый"}) {
        SCOPED_TRACE(caption);
        UiScene ui(600, 900);
        ui.ui.setDefaultFont(roundedFont());
        GameObject& o = ui.scene.createObject("caption", &ui.root.transform());
        // 400 x 100 in the middle of 600 x 900 covers x 100..500 and y 400..500, the bounds used
        // for inRect.
        o.addComponent<UiRect>(UiRectDef{.size = {400, 100}});
        o.addComponent<UiText>(UiTextDef{.text = caption, .fontSize = 60, .color = {1, 1, 0, 1}});
        ui.scene.frame(UiScene::kFrame);
        int inside = 0, outside = 0;
        // Every second pixel in both directions is a quarter of the screen, so 300 hits stand for
        // roughly 1200 drawn pixels.
        for (int y = 0; y < 900; y += 2)
            for (int x = 0; x < 600; x += 2) {
                // Whatever differs from the opaque black background counts as drawn.
                const bool drawn = ui.pixel(x, y) != Color32{0, 0, 0, 255};
                const bool inRect = x >= 100 && x < 500 && y >= 400 && y < 500;
                (inRect ? inside : outside) += drawn;
            }
        EXPECT_GT(inside, 300);
        EXPECT_EQ(outside, 0);
    }
}

TEST(UiText, IsSetAtTheScreensResolutionSoItStaysSharpAt4K) {
    const auto font = roundedFont();
    ASSERT_TRUE(font);
    struct Screen {
        Screen(int w, int h, const std::shared_ptr<const Font>& font)
            : ui(w, h, {.referenceSize = {600, 900}}) {
            GameObject& o = ui.scene.createObject("caption", &ui.root.transform());
            o.addComponent<UiRect>(UiRectDef{.size = {400, 100}});
            o.addComponent<UiText>(UiTextDef{.text = "Pebble Jar", .fontSize = 40, .font = font});
            // Collected once, at the screen's own size, without running a frame.
            ui.ui.collectOverlay(quads, w, h);
        }
        UiScene ui;
        std::vector<ScreenQuad> quads;
    };
    const Screen small(600, 900, font), huge(3840, 2160, font);
    // Asserted before the first element is read below.
    ASSERT_EQ(small.quads.size(), 1u);
    ASSERT_EQ(huge.quads.size(), 1u);
    const ScreenQuad& s = small.quads[0];
    const ScreenQuad& h = huge.quads[0];
    // 2160 / 900 = 2.4 is the smaller of the two ratios (3840 / 600 = 6.4) and so sets the scale.
    // The 3 pixels allow for rounding of font sizes and line heights.
    EXPECT_NEAR(h.texture->height(), 2.4f * s.texture->height(), 3);
    EXPECT_NEAR(h.texelsPerPixel, 1, 1e-3f);
    // Texel for pixel on the grid: no resampling blur.
    EXPECT_EQ(h.corners[0].x, std::round(h.corners[0].x));
    EXPECT_EQ(h.corners[0].y, std::round(h.corners[0].y));
    // The quad is exactly as wide as its texture, so each texel falls on one pixel.
    EXPECT_EQ(h.corners[1].x - h.corners[0].x, static_cast<float>(h.texture->width()));
}

TEST(UiText, AlignmentPlacesTheBlockInItsRectangleAndTheTextureIsKeptWhileNothingChanges) {
    UiScene ui(600, 900);
    ui.ui.setDefaultFont(roundedFont());
    GameObject& o = ui.scene.createObject("caption", &ui.root.transform());
    o.addComponent<UiRect>(UiRectDef{.size = {400, 200}});
    auto& text = o.addComponent<UiText>(UiTextDef{.text = "Back", .fontSize = 40});
    auto firstQuad = [&] {
        std::vector<ScreenQuad> quads;
        ui.ui.collectOverlay(quads, 600, 900);
        // at() throws when nothing was collected, so a missing caption fails the test instead of
        // reading past the end.
        return quads.at(0);
    };
    // The rectangle spans x 100..500 and y 350..550 (screen rows 350..550 from the top).
    text.setAlignment(TextAlignment::Left);
    text.setVerticalAlignment(TextVerticalAlignment::Top);
    const ScreenQuad topLeft = firstQuad();
    EXPECT_NEAR(topLeft.corners[0].x, 100, 1);
    EXPECT_NEAR(topLeft.corners[0].y, 350, 1);
    // The same texture object, not just an equal one: text is not rendered again while its
    // settings stay the same.
    EXPECT_EQ(firstQuad().texture, topLeft.texture) << "nothing changed, nothing set again";

    text.setAlignment(TextAlignment::Right);
    text.setVerticalAlignment(TextVerticalAlignment::Bottom);
    const ScreenQuad bottomRight = firstQuad();
    // Corner 2 is opposite corner 0, so the right and bottom edges are compared here with the far
    // sides of the rectangle, 500 and 550.
    EXPECT_NEAR(bottomRight.corners[2].x, 500, 1);
    EXPECT_NEAR(bottomRight.corners[2].y, 550, 1);
    // The words are the same, but a change of alignment makes a new texture.
    EXPECT_NE(bottomRight.texture, topLeft.texture);
}
