// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "UiFixture.h"
#include "engine/render/offscreen/Screenshot.h"
#include "support/TempDir.h"

using namespace engine;
using fixture::UiScene;

namespace {

// Checks where the UI places elements on screen and what ends up drawn. Nearly every test builds a
// UiScene, adds images under its root canvas, then compares either rectangles or pixels.
// Rectangles come from screenRect, in pixels from the bottom left, and the first tests ask for
// them without running a frame. Pixels come from the last frame drawn, so a test has to call
// scene.frame after a change and before reading them. A missing rectangle ends only this helper,
// before it is dereferenced, and the calling test goes on.
void expectRect(const std::optional<Bounds2D>& r, Vec2 min, Vec2 max) {
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->min.x, min.x, 1e-3f);
    EXPECT_NEAR(r->min.y, min.y, 1e-3f);
    EXPECT_NEAR(r->max.x, max.x, 1e-3f);
    EXPECT_NEAR(r->max.y, max.y, 1e-3f);
}

}  // namespace

TEST(UiLayout, AnchorsPivotPositionAndSizePlaceAnElementInItsParent) {
    struct Case {
        const char* what;
        UiRectDef rect;
        Vec2 min, max;
    };
    // Expected corners are for a 600 x 900 screen, where an element with default anchors is
    // centred on (300, 450). With point anchors, size is the element's own size. With spread
    // anchors it is added to the span: 600 - 40 gives 560 wide, so x runs from 20 to 580. Scale
    // works about the pivot: 100 x 50 scaled by (2, 0.5) is 200 x 25, still centred on (300, 450).
    const Case cases[] = {
        {"centred", {.size = {100, 50}}, {250, 425}, {350, 475}},
        {"moved from the centre",
         {.position = {10, -20}, .size = {100, 50}},
         {260, 405},
         {360, 455}},
        {"pinned to the top right by its own top right",
         {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {100, 50}},
         {500, 850},
         {600, 900}},
        {"stretched", UiRectDef::stretch(), {0, 0}, {600, 900}},
        {"stretched across, inset 20 a side, 80 high at the bottom",
         {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {-40, 80}},
         {20, 0},
         {580, 80}},
        {"scaled about its pivot",
         {.size = {100, 50}, .scale = {2, 0.5f}},
         {200, 437.5f},
         {400, 462.5f}},
        {"offset by an animation", {.size = {100, 50}, .offset = {0, 100}}, {250, 525}, {350, 575}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that no element is placed under the influence of an
        // earlier one.
        UiScene ui(600, 900);
        GameObject& e = ui.image("e", c.rect);
        expectRect(ui.ui.screenRect(e), c.min, c.max);
    }
}

TEST(UiLayout, ChildrenFollowTheirParentsRectangleAndScale) {
    UiScene ui(600, 900);
    GameObject& panel = ui.image("panel", {.pivot = {0, 0}, .size = {200, 100}, .scale = {2, 2}});
    // Anchored to the panel's top right corner with its own pivot left at the centre, so half of
    // it hangs outside the panel.
    GameObject& corner =
        ui.image("corner", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {10, 10}}, &panel);
    // With no UiRect of its own, the group passes its parent's rectangle through, and a stretched
    // child fills the panel.
    GameObject& group = ui.scene.createObject("group without a rect", &panel.transform());
    GameObject& inGroup = ui.image("in group", UiRectDef::stretch(), &group);
    // The panel's pivot (its bottom left) sits at the screen's centre; it is 400 x 200 on screen.
    expectRect(ui.ui.screenRect(panel), {300, 450}, {700, 650});
    // The panel's scale reaches the child: 10 units become 20 pixels around (700, 650), hence 690
    // to 710 and 640 to 660.
    expectRect(ui.ui.screenRect(corner), {690, 640}, {710, 660});
    expectRect(ui.ui.screenRect(inGroup), {300, 450}, {700, 650});
}

TEST(UiLayout, AReferenceAreaStaysOnScreenFromTallPhonesToWide4K) {
    const Vec2 reference{600, 900};
    struct Size {
        int w, h;
        float pixelsPerUnit;
    };
    // The expected scale is the smaller of w / 600 and h / 900, so the whole reference area fits.
    // For 1280 x 720 that is min(2.13, 0.8) = 0.8, limited by height; for 720 x 1600 it is
    // min(1.2, 1.78) = 1.2, limited by width.
    for (Size s : {Size{600, 900, 1}, Size{1280, 720, 0.8f}, Size{3840, 2160, 2.4f},
                   Size{720, 1600, 1.2f}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        UiScene ui(s.w, s.h, {.referenceSize = reference});
        // Elements at the corners of the reference area, anchored to the centre.
        GameObject& topLeft =
            ui.image("top left", {.pivot = {0, 1}, .position = {-300, 450}, .size = {80, 80}});
        GameObject& bottomRight =
            ui.image("bottom right", {.pivot = {1, 0}, .position = {300, -450}, .size = {80, 80}});
        for (GameObject* e : {&topLeft, &bottomRight}) {
            const Bounds2D r = *ui.ui.screenRect(*e);
            // The small tolerance allows for rounding where the reference area touches the
            // screen's edge exactly.
            EXPECT_GE(r.min.x, -1e-3f);
            EXPECT_GE(r.min.y, -1e-3f);
            EXPECT_LE(r.max.x, s.w + 1e-3f);
            EXPECT_LE(r.max.y, s.h + 1e-3f);
            // Staying on screen is not enough, the size must follow the scale too: at 3840 x 2160
            // the 80 units are 192 pixels.
            EXPECT_NEAR(r.size().x, 80 * s.pixelsPerUnit, 1e-3f);
        }
    }
}

TEST(UiLayout, CanvasesDrawBySortingOrderAndNestedOnesSortOnlyWhenTheyOverride) {
    UiScene ui(100, 100);
    auto square = [&](const char* name, GameObject& parent, Color c) -> GameObject& {
        return ui.image(name, UiRectDef::stretch(), &parent, c);
    };
    GameObject& front = ui.scene.createObject("front canvas");
    front.addComponent<Canvas>(CanvasDef{.sortingOrder = 5});
    square("red", front, {1, 0, 0, 1});
    // Made after, but sorted behind the front canvas.
    GameObject& green = square("green", ui.root, {0, 1, 0, 1});
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(ui.pixel(50, 50), (Color32{255, 0, 0, 255}));

    // This canvas sits under the green square, which the red canvas covers. Until it overrides
    // sorting, its order of 9 counts for nothing and red stays on top.
    GameObject& nested = ui.scene.createObject("nested", &green.transform());
    nested.addComponent<Canvas>(CanvasDef{.sortingOrder = 9});
    square("blue", nested, {0, 0, 1, 1});
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(ui.pixel(50, 50), (Color32{255, 0, 0, 255})) << "in place in its parent";
    // Now 9 is compared with the front canvas's 5, so blue comes out above red.
    nested.getComponent<Canvas>()->setOverrideSorting(true);
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(ui.pixel(50, 50), (Color32{0, 0, 255, 255})) << "sorted by its own order";
}

TEST(UiLayout, InactiveObjectsAndTheirChildrenAreNeitherDrawnNorPlaced) {
    UiScene ui(100, 100);
    GameObject& panel = ui.image("panel", UiRectDef::stretch(), nullptr, {1, 0, 0, 1});
    GameObject& child = ui.image("child", UiRectDef::stretch(), &panel, {0, 1, 0, 1});
    // Only the parent is switched off. The child's own flag is untouched, yet it must lose its
    // rectangle and its pixels as well.
    panel.setActive(false);
    ui.scene.frame(UiScene::kFrame);
    EXPECT_FALSE(ui.ui.screenRect(child).has_value());
    EXPECT_EQ(ui.pixel(50, 50), (Color32{0, 0, 0, 255}));
    panel.setActive(true);
    ui.scene.frame(UiScene::kFrame);
    // Green rather than red: a child is drawn over its parent.
    EXPECT_EQ(ui.pixel(50, 50), (Color32{0, 255, 0, 255}));
}

TEST(UiLayout, OpacityMultipliesDownTheTree) {
    UiScene ui(100, 100);
    // A clear panel adds no colour itself, so the pixel shows only what its opacity does to the
    // child.
    GameObject& panel = ui.image("panel", UiRectDef::stretch(), nullptr, Color::clear());
    panel.getComponent<UiRect>()->setOpacity(0.5f);
    ui.image("child", UiRectDef::stretch(), &panel, {1, 1, 1, 1});
    ui.scene.frame(UiScene::kFrame);
    const Color32 p = ui.pixel(50, 50);
    // White at half opacity over black is 127.5, so either rounding is accepted.
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.r, p.g);
}

// UiScene creates no camera, so the blue can only come from the UI.
TEST(UiLayout, TheUiDrawsOverTheWorldWithoutACamera) {
    UiScene ui(100, 100);
    ui.image("panel", UiRectDef::stretch(), nullptr, {0, 0, 1, 1});
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(ui.pixel(10, 10), (Color32{0, 0, 255, 255}));
}

TEST(UiLayout, AScreenshotShowsTheUiToo) {
    UiScene ui(100, 100);
    // The pivot lands 50 left of and 50 below the centre (50, 50), at the screen's origin, so the
    // panel covers x 0 to 50 over the full height.
    ui.image("panel", {.pivot = {0, 0}, .position = {-50, -50}, .size = {50, 100}}, nullptr,
             {0, 1, 0, 1});
    const TempDir dir;
    ASSERT_TRUE(saveScreenshot(ui.scene, dir / "ui.png", 100, 100));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes each pixel four bytes whatever the file holds, which the index
    // arithmetic below relies on; + 1 picks green. The buffer belongs to the caller and is
    // released with stbi_image_free.
    stbi_uc* png = stbi_load((dir / "ui.png").c_str(), &w, &h, &channels, 4);
    ASSERT_TRUE(png);
    EXPECT_EQ(png[(50 * w + 25) * 4 + 1], 255) << "the left half is the panel";
    EXPECT_EQ(png[(50 * w + 75) * 4 + 1], 0);
    stbi_image_free(png);
}

// UiScene meets this rule through its member order: input is declared before ui, and members are
// initialised in declaration order.
TEST(UiLayout, TheUiNeedsTheScenesInputAddedBeforeIt) {
    Scene scene;
    EXPECT_THROW(scene.addService<UiSystem>(scene), std::logic_error);
}
