// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in the world that belong to a UI screen: fitted to the screen or
// into one of its elements at any screen size, following the screen's fade,
// growth and active flag, and drawing nothing without an image.

#include "shell/ScreenPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A 200 x 100 image whose visible part is the 100 x 40 block at (50, 20) from
// the top left; one faint pixel in a corner is no part of it.
std::shared_ptr<Texture> blockImage() {
    auto texture = Texture::create(200, 100);
    // Zero-filled, so each pixel outside the block has alpha 0; only the alpha byte, the fourth of
    // each pixel, is written below.
    std::vector<std::uint8_t> rgba(200 * 100 * 4, 0);
    for (int y = 20; y < 60; ++y)
        for (int x = 50; x < 150; ++x) rgba[static_cast<std::size_t>((y * 200 + x) * 4 + 3)] = 255;
    // The alpha of the top left pixel, one below the threshold. If it counted as visible, the
    // visible box would reach to that corner and the 2.5 ratio checked below would fail.
    rgba[3] = ScreenPicture::kVisibleAlpha - 1;
    texture->setPixels(rgba);
    return texture;
}

// An opaque 400 x 200 image.
std::shared_ptr<Texture> wideImage() {
    auto texture = Texture::create(400, 200);
    texture->setPixels(std::vector<std::uint8_t>(400 * 200 * 4, 255));
    return texture;
}

// A UI screen over a root canvas of one unit per pixel, with an element in
// its upper part, and a camera on the world behind it.
class Pictures {
public:
    // The camera shows 768 world units over the screen's height, so at 720 pixels one unit is
    // 0.9375 pixels. World and screen sizes differ, and a picture that mixed them up would miss
    // the bounds the tests expect.
    Pictures(int width, int height) {
        scene.addService<Input>();
        scene.addService<UiSystem>(scene);
        graphics_ =
            &scene.addService<Graphics>(scene, std::make_unique<NullBackend>(width, height));
        GameObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        camera_ = &eye.addComponent<Camera>();
        camera_->setOrthographicSize(384);
        GameObject& root = scene.createObject("Menu");
        root.addComponent<Canvas>();
        screen = &scene.createObject("Screen", &root.transform());
        screenRect = &screen->addComponent<UiRect>(UiRectDef::stretch());
        area = &scene.createObject("Area", &screen->transform());
        // Anchored to the upper half at full width, then inset: 60 narrower, 200 lower and hung 30
        // below the top. On 1280 x 720 that leaves 1220 x 160. The screen must be more than 400
        // pixels high for any height to be left.
        area->addComponent<UiRect>(UiRectDef{.anchorMin = {0, 0.5f},
                                             .anchorMax = {1, 1},
                                             .pivot = {0.5f, 1},
                                             .position = {0, -30},
                                             .size = {-60, -200}});
    }
    // The screen's size is global and outlives the scene, so it is put back for the tests that run
    // after this one.
    ~Pictures() { Screen::setSize(1280, 720); }

    // A picture of `image` (none: a plane without one), its plane sized in
    // image pixels as a plane image sizes it.
    ScreenPicture& picture(PictureFit fit, const std::shared_ptr<Texture>& image) {
        // Each call makes a new object and plane and points `plane` at the latest, so a test with
        // two pictures has to keep the first plane before it asks for the second.
        GameObject& o = scene.createObject("Picture");
        GameObject& planeObject = scene.createObject("Plane", &o.transform());
        plane = &planeObject.addComponent<MeshRenderer>();
        // Without an image the material has no texture set and the plane keeps its default scale,
        // which is the state the last test starts from.
        if (image) {
            plane->material()->setMainTexture(image);
            planeObject.transform().setLocalScale(
                {static_cast<float>(image->width()), static_cast<float>(image->height()), 1});
        }
        // Only an Inside picture gets an area; Cover is measured against the screen itself. Each
        // picture has the same depth, so depth alone does not tell which of two is drawn first.
        return o.addComponent<ScreenPicture>(
            ScreenPictureDef{.screen = screen,
                             .area = fit == PictureFit::Inside ? area : nullptr,
                             .plane = plane,
                             .fit = fit,
                             .depth = 50});
    }
    void resize(int width, int height) {
        // The size belongs to the backend, so a change of size is a new backend. The pictures are
        // fitted again in the frame after it.
        graphics_->setBackend(std::make_unique<NullBackend>(width, height));
    }
    void frame() { scene.frame(1.0f / 60); }
    std::vector<ScreenQuad> quads() const { return graphics_->frameQuads(*camera_); }
    // Dereferenced without a check: the area must have a rectangle, so call this after a frame and
    // while the screen is active.
    Bounds2D areaRect() const { return *scene.service<UiSystem>().screenRect(*area); }

    Scene scene;
    // The scene owns what these point to; they hold only as long as it does.
    GameObject* screen = nullptr;
    UiRect* screenRect = nullptr;
    GameObject* area = nullptr;
    MeshRenderer* plane = nullptr;

private:
    Graphics* graphics_ = nullptr;
    Camera* camera_ = nullptr;
};

// The box around a drawn quad, in pixels with the origin bottom left.
Bounds2D boxOf(const ScreenQuad& q, int screenHeight) {
    // Starts from a corner, not from zero, or the box would stretch to the screen's origin.
    Bounds2D box{q.corners[0], q.corners[0]};
    for (const Vec2 c : q.corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    const float h = static_cast<float>(screenHeight);
    // The corners count y downwards, so the lowest edge becomes the highest. On a 720 pixel
    // screen, corners from y 100 to 300 give a box from 420 to 620.
    return {{box.min.x, h - box.max.y}, {box.max.x, h - box.min.y}};
}

constexpr float kTolerance = 0.05f;  // pixels

}  // namespace

TEST(ScreenPicture, CoversTheScreenOrFillsItsAreaAtEverySizeWithoutStretching) {
    // The sizes reach both ways of fitting. The 2:1 cover is bound by height on 1280 x 720 (1440 x
    // 720) and by width on 2520 x 1080 (2520 x 1260). The 2.5:1 block is bound by width only on
    // 600 x 900, where the area is 540 x 250, and by height on the rest.
    for (const auto& [width, height] :
         {std::pair{600, 900}, {1280, 720}, {3840, 2160}, {900, 900}, {2520, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Built on another screen: the pictures follow the change of size.
        Pictures p(1280, 720);
        ScreenPicture& background = p.picture(PictureFit::Cover, wideImage());
        // Kept now, because the next call to picture() moves `plane` on to the title's.
        MeshRenderer& backgroundPlane = *p.plane;
        ScreenPicture& title = p.picture(PictureFit::Inside, blockImage());
        MeshRenderer& titlePlane = *p.plane;
        p.frame();
        p.resize(width, height);
        p.frame();
        const float w = static_cast<float>(width), h = static_cast<float>(height);

        const auto cover = background.screenBounds();
        ASSERT_TRUE(cover);
        // One-sided checks, since a cover may reach past the edges; the next one asks that at
        // least one side matches the screen, which stops it from being larger than needed.
        EXPECT_LE(cover->min.x, kTolerance);
        EXPECT_LE(cover->min.y, kTolerance);
        EXPECT_GE(cover->max.x, w - kTolerance);
        EXPECT_GE(cover->max.y, h - kTolerance);
        EXPECT_TRUE(std::abs(cover->size().x - w) < kTolerance ||
                    std::abs(cover->size().y - h) < kTolerance)
            << "no more is cut off than it takes";
        EXPECT_NEAR(cover->size().x / cover->size().y, 2, 1e-3f);
        EXPECT_NEAR(cover->center().x, w / 2, kTolerance);
        EXPECT_NEAR(cover->center().y, h / 2, kTolerance);

        const Bounds2D area = p.areaRect();
        const auto inside = title.screenBounds();
        ASSERT_TRUE(inside);
        EXPECT_GE(inside->min.x, area.min.x - kTolerance);
        EXPECT_GE(inside->min.y, area.min.y - kTolerance);
        EXPECT_LE(inside->max.x, area.max.x + kTolerance);
        EXPECT_LE(inside->max.y, area.max.y + kTolerance);
        EXPECT_TRUE(std::abs(inside->size().x - area.size().x) < kTolerance ||
                    std::abs(inside->size().y - area.size().y) < kTolerance)
            << "as large as fits";
        // The block is 100 x 40, so 2.5; fitting the whole 200 x 100 image would give 2.
        EXPECT_NEAR(inside->size().x / inside->size().y, 2.5f, 1e-3f)
            << "the visible block, not the whole image";
        EXPECT_NEAR(inside->center().x, area.center().x, kTolerance);
        EXPECT_NEAR(inside->center().y, area.center().y, kTolerance);

        // What is drawn is where the bounds say: the whole image for the
        // cover, the block's image around it for the title.
        const auto quads = p.quads();
        // Asserted, not expected, because the lines below index both quads.
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_EQ(quads[0].texture, backgroundPlane.sharedMaterial()->mainTexture().get())
            << "the background is drawn behind";
        EXPECT_EQ(quads[1].texture, titlePlane.sharedMaterial()->mainTexture().get());
        const Bounds2D drawnCover = boxOf(quads[0], height), drawnTitle = boxOf(quads[1], height);
        EXPECT_NEAR(drawnCover.min.x, cover->min.x, kTolerance);
        EXPECT_NEAR(drawnCover.max.y, cover->max.y, kTolerance);
        // The block starts 50 of 200 pixels from the left (0.25) and 20 of 100 from the top (0.2),
        // and is 100 of 200 wide (half). With the origin bottom left, the top edge is max.y, so
        // the 0.2 is taken off there.
        EXPECT_NEAR(drawnTitle.min.x + drawnTitle.size().x * 0.25f, inside->min.x, kTolerance);
        EXPECT_NEAR(drawnTitle.max.y - drawnTitle.size().y * 0.2f, inside->max.y, kTolerance);
        EXPECT_NEAR(drawnTitle.size().x / 2, inside->size().x, kTolerance);
    }
}

TEST(ScreenPicture, FadesGrowsAndHidesWithItsScreen) {
    Pictures p(1280, 720);
    ScreenPicture& picture = p.picture(PictureFit::Cover, wideImage());
    p.frame();
    // The size at full opacity and scale 1, which the grown and the restored picture are compared
    // with.
    const Bounds2D rest = *picture.screenBounds();
    ASSERT_EQ(p.quads().size(), 1u);
    EXPECT_EQ(p.quads()[0].color.a, 1);

    p.screenRect->setOpacity(0.5f);
    p.screenRect->setScale({1.1f, 1.1f});
    p.frame();
    ASSERT_EQ(p.quads().size(), 1u);
    EXPECT_FLOAT_EQ(p.quads()[0].color.a, 0.5f);
    const Bounds2D grown = *picture.screenBounds();
    // At this screen size the cover is 1440 wide, so it should grow to about 1584.
    EXPECT_NEAR(grown.size().x, rest.size().x * 1.1f, 0.5f);
    EXPECT_NEAR(grown.center().x, rest.center().x, kTolerance) << "it grows about the middle";
    EXPECT_NEAR(grown.center().y, rest.center().y, kTolerance);

    p.screenRect->setOpacity(0);
    p.frame();
    EXPECT_TRUE(p.quads().empty()) << "a screen faded out draws no picture";
    // The bounds go empty along with the drawing, so a caller has to check them before use, as the
    // picture has no place on screen while it is faded out.
    EXPECT_FALSE(picture.screenBounds());

    // Opacity and scale are restored first, so that the inactive screen is the only reason left
    // for drawing nothing.
    p.screenRect->setOpacity(1);
    p.screenRect->setScale({1, 1});
    p.screen->setActive(false);
    p.frame();
    EXPECT_TRUE(p.quads().empty()) << "a hidden screen draws no picture";
    p.screen->setActive(true);
    p.frame();
    // Coming back needs no new setup: one frame after activation the alpha and size are those from
    // before the fade.
    ASSERT_EQ(p.quads().size(), 1u);
    EXPECT_EQ(p.quads()[0].color.a, 1);
    EXPECT_NEAR(picture.screenBounds()->size().x, rest.size().x, kTolerance);
}

TEST(ScreenPicture, APlaneWithoutAnImageDrawsNothingUntilItHasOne) {
    Pictures p(1280, 720);
    ScreenPicture& picture = p.picture(PictureFit::Inside, nullptr);
    p.frame();
    EXPECT_TRUE(p.quads().empty()) << "no plain square where the image is missing";
    EXPECT_FALSE(picture.screenBounds());

    const auto image = blockImage();
    // The image arrives after the picture was built and has run a frame, so the picture must look
    // at its plane again and not keep what it found at first.
    p.plane->material()->setMainTexture(image);
    // The plane is given the image's size in pixels, as picture() does when it has an image from
    // the start.
    p.plane->transform().setLocalScale({200, 100, 1});
    p.frame();
    ASSERT_EQ(p.quads().size(), 1u);
    EXPECT_EQ(p.quads()[0].texture, image.get());
    EXPECT_TRUE(picture.screenBounds());
}
