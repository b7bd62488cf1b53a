// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "support/FixtureImages.h"

using namespace engine;

namespace {

// Checks drawing from end to end: a scene is built from game objects, Scene::frame runs one step,
// and the result is read back as quads from frameQuads or as pixels from an in-memory backend. The
// fixture's picture is 200 x 100 and starts centred on world (0, 0), so x runs from -100 to 100
// and y from -50 to 50. Its graphics and camera pointers refer to parts of its scene. Changes must
// come before the frame call whose picture is read. The later tests build their own scenes to
// count presented frames and check material sharing.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        graphics = &scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(200, 100));
        camera = &scene.createObject("Main Camera").addComponent<Camera>();
        camera->transform().setPosition({0, 0, -10});
        camera->setOrthographicSize(50);  // 1 unit per pixel
        camera->setBackgroundColor(Color::black());
    }

    // An opaque square of `side` units, drawn as a plain-colour quad.
    MeshRenderer& square(std::string name, Vec3 at, Color c, float side = 20) {
        GameObject& o = scene.createObject(std::move(name));
        o.transform().setPosition(at);
        o.transform().setLocalScale({side, side, 1});
        auto& r = o.addComponent<MeshRenderer>();
        // The colour goes to this renderer's default material, which is its own: squares made one
        // after another keep different colours.
        r.sharedMaterial()->setColor(c);
        return r;
    }

    // Reads the pixel under a world position. Screen y runs up while picture rows run down, so the
    // row is flipped: with the camera at (0, 0), world (2, 0) is screen (102, 50) and is read at
    // column 102, row 99 - 50 = 49. The position must lie within the view.
    Color32 pixelAtWorld(Vec2 world) {
        const Vec3 s = camera->worldToScreenPoint(Vec3(world));
        return offscreen().pixel(static_cast<int>(s.x),
                                 offscreen().height() - 1 - static_cast<int>(s.y));
    }
    // The cast is unchecked and holds only because SetUp installs an OffscreenBackend; a fixture
    // with another backend must change this too.
    const OffscreenBackend& offscreen() {
        return static_cast<const OffscreenBackend&>(graphics->backend());
    }

    Scene scene;
    Graphics* graphics = nullptr;
    Camera* camera = nullptr;
};

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Color32 kRed32{255, 0, 0, 255}, kGreen32{0, 255, 0, 255}, kBlue32{0, 0, 255, 255};

}  // namespace

// The squares are 20 wide and overlap in x: near covers -10 to 10, far -5 to 15 and middle 0 to
// 20. At x = 2 all three lie on top of each other, at 12 only far and middle, at 17 middle alone,
// and 24 is past them all.
TEST_F(GraphicsTest, SmallerZIsDrawnInFrontWhateverTheCreationOrder) {
    square("near", {0, 0, -1}, kRed);
    square("far", {5, 0, 2}, kGreen);
    square("middle", {10, 0, 0}, kBlue);
    scene.frame(0.02f);
    EXPECT_EQ(pixelAtWorld({2, 0}), kRed32);
    EXPECT_EQ(pixelAtWorld({12, 0}), kBlue32);
    EXPECT_EQ(pixelAtWorld({17, 0}), kBlue32);
    EXPECT_EQ(pixelAtWorld({24, 0}), (Color32{0, 0, 0, 255}));

    // The list is in painting order, farthest first, so the quad with the smallest z is painted
    // last and ends on top.
    const auto quads = graphics->frameQuads(*camera);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, kGreen);
    EXPECT_EQ(quads[1].color, kBlue);
    EXPECT_EQ(quads[2].color, kRed);
}

TEST_F(GraphicsTest, EqualZKeepsHierarchyOrderParentsBeforeChildren) {
    MeshRenderer& parent = square("parent", {0, 0, 0}, kRed);
    MeshRenderer& later = square("later root", {0, 0, 0}, kGreen);
    // The child is created last but belongs under the first root, so creation order and hierarchy
    // order differ. It sets no place or size and takes its parent's, which makes all three quads
    // cover the same pixels.
    GameObject& child = scene.createObject("child", &parent.transform());
    auto& childRenderer = child.addComponent<MeshRenderer>();
    childRenderer.sharedMaterial()->setColor(kBlue);
    scene.frame(0.02f);
    const auto quads = graphics->frameQuads(*camera);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, kRed);
    EXPECT_EQ(quads[1].color, kBlue);
    EXPECT_EQ(quads[2].color, kGreen);
    EXPECT_EQ(pixelAtWorld({0, 0}), kGreen32);

    // With the last painted root gone, the child shows, as it is painted after its parent.
    later.gameObject().setActive(false);
    scene.frame(0.02f);
    EXPECT_EQ(pixelAtWorld({0, 0}), kBlue32);
}

TEST_F(GraphicsTest, CullsWhatLiesAtOrBehindTheCameraAndWhatIsSwitchedOff) {
    square("at camera", {-40, 0, -10}, kRed);
    square("behind camera", {-10, 0, -11}, kRed);
    MeshRenderer& disabled = square("disabled", {20, 0, 0}, kRed);
    disabled.setEnabled(false);
    // The camera stands at z = -10, so this square is only 0.01 in front of it; the one at exactly
    // -10 is dropped.
    square("just in front", {40, 0, -9.99f}, kGreen);
    square("parked far away", {5000, 5000, 0}, kGreen);
    scene.frame(0.02f);
    const auto quads = graphics->frameQuads(*camera);
    ASSERT_EQ(quads.size(), 1u);
    // The square parked far away is green too, so the colour alone does not tell which one was
    // kept; the pixel at x = 40 below does.
    EXPECT_EQ(quads[0].color, kGreen);
    EXPECT_EQ(pixelAtWorld({-40, 0}), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(pixelAtWorld({40, 0}), kGreen32);
}

// What is dropped early for lying far off is judged by the whole quad: a big
// one centred far away that reaches into the view is drawn, under an inactive
// parent nothing is.
TEST_F(GraphicsTest, AQuadCentredFarAwayThatReachesIntoTheViewIsDrawn) {
    // Covers x from 1000 - 950 = 50 to 1950. The view ends at 100, so the right quarter of the
    // picture is blue although the centre is far outside.
    square("reaching in", {1000, 0, 0}, kBlue, 1900);
    MeshRenderer& hidden = square("hidden child", {0, 0, -1}, kRed);
    GameObject& parent = scene.createObject("parked parent");
    parent.setActive(false);
    // The square's own active flag is never touched; hanging under an inactive parent is enough to
    // keep it from being drawn.
    hidden.transform().setParent(&parent.transform(), true);
    scene.frame(0.02f);
    ASSERT_EQ(graphics->frameQuads(*camera).size(), 1u);
    EXPECT_EQ(pixelAtWorld({60, 0}), kBlue32);
    // The hidden square would cover this point in front of everything, and the blue one starts
    // only at x = 50, so background here means the child was dropped.
    EXPECT_EQ(pixelAtWorld({0, 0}), (Color32{0, 0, 0, 255}));
}

TEST_F(GraphicsTest, DrawnPositionsMatchTheCameraScreenToWorldConversion) {
    // The camera is moved off the origin so that a conversion that ignores its position fails: the
    // marker is 15 right of and 15 above the view's centre, at screen (115, 65).
    camera->transform().setPosition({30, -10, -10});
    MeshRenderer& r = square("marker", {45, 5, 0}, kRed, 10);
    r.transform().setLocalRotation(30);
    scene.frame(0.02f);
    // The marker's centre, seen on screen, converts back to its world position.
    const Vec3 screen = camera->worldToScreenPoint({45, 5, 0});
    const int px = static_cast<int>(screen.x),
              py = offscreen().height() - 1 - static_cast<int>(screen.y);
    EXPECT_EQ(offscreen().pixel(px, py), kRed32);
    const Vec3 back = camera->screenToWorldPoint({screen.x, screen.y, 0});
    EXPECT_NEAR(back.x, 45, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    // Just outside the rotated square, along its diagonal, stays background.
    EXPECT_EQ(pixelAtWorld({45 + 7.5f, 5}), (Color32{0, 0, 0, 255}));
    // Half the side is 5 and half the diagonal about 7.07, so an offset of 4 is inside the square
    // and 7.5 outside it at any rotation.
    EXPECT_EQ(pixelAtWorld({45 + 4.0f, 5}), kRed32);
    // Screen y runs up: a point above the centre is drawn on a row nearer the top.
    EXPECT_EQ(pixelAtWorld({45, 5 + 3}), kRed32);
    EXPECT_EQ(pixelAtWorld({45, 5 + 8}), (Color32{0, 0, 0, 255}));
}

TEST_F(GraphicsTest, ASpriteLoadedByPathCoversItsPixelSizeOverItsDensityAndTints) {
    fixture::TempResources res;
    res.write("Empty.png", fixture::solidPng(128, 128, {255, 255, 255, 255}));
    // Sprites are named without the file extension, and the texture takes the same name. 128
    // pixels giving 1.28 units means 100 pixels per unit.
    const auto empty = Sprite::load("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->texture->name(), "Empty");
    EXPECT_FLOAT_EQ(empty->worldSize().x, 1.28f);
    EXPECT_EQ(Sprite::load("Missing"), nullptr);

    square("behind the cover", {0, 0, 0}, kRed, 40);
    // A black cover just in front of the camera, scaled far beyond the view, half faded.
    GameObject& cover = scene.createObject("cover");
    cover.transform().setPosition({0, 0, camera->transform().position().z + 1});
    // 1.28 units scaled by 2000 and 1000 make 2560 x 1280, far more than the 200 x 100 in view.
    cover.transform().setLocalScale({2000, 1000, 1});
    auto& r = cover.addComponent<SpriteRenderer>();
    r.setSprite(empty);
    r.setColor({0, 0, 0, 0.5f});
    scene.frame(0.02f);
    // Black at half alpha over red leaves 255 * 0.5 = 127.5; the tolerance takes up the rounding.
    EXPECT_NEAR(pixelAtWorld({0, 0}).r, 128, 1);
    // The red square reaches only 20 units from the centre, so at the corners the faded black lies
    // on the black background and the pixel stays opaque black.
    EXPECT_EQ(offscreen().pixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(offscreen().pixel(199, 99), (Color32{0, 0, 0, 255}));
}

TEST_F(GraphicsTest, TheSameSceneGivesTheSamePixelsEveryTime) {
    auto render = [] {
        Scene s;
        auto& g = s.addService<Graphics>(s, std::make_unique<OffscreenBackend>(64, 64));
        auto& cam = s.createObject("cam").addComponent<Camera>();
        cam.transform().setPosition({0, 0, -10});
        cam.setOrthographicSize(32);
        GameObject& o = s.createObject("q");
        // Uneven sizes, a rotation and a partial alpha bring edge coverage, rounding and blending
        // into the comparison.
        o.transform().setLocalScale({37.3f, 21.1f, 1});
        o.transform().setLocalRotation(17);
        o.addComponent<MeshRenderer>().sharedMaterial()->setColor({0.3f, 0.6f, 0.9f, 0.7f});
        s.frame(0.02f);
        // The lambda's deduced return type is a plain value, so the pixels are copied out before
        // the scene and its backend are destroyed.
        return static_cast<const OffscreenBackend&>(g.backend()).image().pixels();
    };
    EXPECT_EQ(render(), render());
}

namespace {

// Counts the frames handed over; can claim to have lost what it shows.
struct CountingBackend : NullBackend {
    int frames = 0;
    bool lost = false;
    void render(Color, std::span<const ScreenQuad>) override { ++frames; }
    // Reading the request clears it, so one lost picture causes one redraw and not one every
    // frame.
    bool takeRedrawRequest() override { return std::exchange(lost, false); }
};

}  // namespace

// A scene at rest presents nothing; any change to what is drawn (place, colour,
// the image behind a texture or how it is filtered, the background) or a lost picture presents
// again.
TEST(Presenting, AFrameIsHandedOverOnlyWhenWhatIsDrawnChanged) {
    Scene scene;
    auto owned = std::make_unique<CountingBackend>();
    // Taken before ownership moves to the service: moving the unique_ptr leaves the object where
    // it is, so the reference stays good while the scene lives.
    CountingBackend& backend = *owned;
    Graphics& graphics = scene.addService<Graphics>(scene, std::move(owned));
    Camera& camera = scene.createObject("Main Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 0, -10});
    GameObject& o = scene.createObject("square");
    o.transform().setLocalScale({20, 20, 1});
    auto texture = Texture::create(2, 2);
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(Sprite::create(texture, 1));

    // Applies a change, runs one frame and returns how many pictures that frame handed over. The
    // count is read after the change, so only the frame itself is measured.
    auto presentsAfter = [&](auto&& change) {
        change();
        const int before = backend.frames;
        scene.frame(0.02f);
        return backend.frames - before;
    };
    auto nothing = [] {};
    EXPECT_EQ(presentsAfter(nothing), 1);
    EXPECT_EQ(presentsAfter(nothing), 0);
    EXPECT_EQ(presentsAfter([&] { o.transform().setPosition({1, 0, 0}); }), 1);
    // Setting the same position again presents nothing: what counts is a difference in what is
    // drawn, not that a setter was called.
    EXPECT_EQ(presentsAfter([&] { o.transform().setPosition({1, 0, 0}); }), 0);
    EXPECT_EQ(presentsAfter([&] { r.setColor({1, 0, 0, 1}); }), 1);
    // 2 x 2 pixels of 4 bytes make 16. The quad is the same as before; only the image behind it
    // changed.
    EXPECT_EQ(presentsAfter([&] { texture->setPixels(std::vector<std::uint8_t>(16, 255)); }), 1);
    EXPECT_EQ(presentsAfter([&] { texture->setFilterMode(FilterMode::Point); }), 1);
    EXPECT_EQ(presentsAfter([&] { texture->setFilterMode(FilterMode::Point); }), 0);
    EXPECT_EQ(presentsAfter([&] { camera.setBackgroundColor({0, 0, 1, 1}); }), 1);
    EXPECT_EQ(presentsAfter([&] { backend.lost = true; }), 1);
    // Taking away the only sprite is a change as well, so the empty background is presented once.
    EXPECT_EQ(presentsAfter([&] { o.setActive(false); }), 1);
    EXPECT_EQ(presentsAfter(nothing), 0);
    // One for each of the eight calls above that expected 1, the first frame included.
    EXPECT_EQ(graphics.presentedFrames(), 8u);
}

TEST(Materials, OwnMaterialIsCopiedOnceAndAssignedMaterialsAreShared) {
    Scene scene;
    auto shared = Material::create(kSpriteShader, Texture::create(4, 4));
    auto& a = scene.createObject("a").addComponent<MeshRenderer>(MeshShape::Quad, shared);
    auto& b = scene.createObject("b").addComponent<MeshRenderer>(MeshShape::Quad, shared);
    EXPECT_EQ(a.sharedMaterial(), shared);

    // The first call to material() copies the shared material and puts the copy in its place;
    // later calls, and sharedMaterial(), return that copy. The texture is not copied, so both
    // materials point to the same one.
    const auto own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->mainTexture(), shared->mainTexture());
    EXPECT_EQ(a.material(), own);
    EXPECT_EQ(a.sharedMaterial(), own);
    EXPECT_EQ(b.sharedMaterial(), shared);

    // A material given through setMaterial comes back from material() uncopied, unlike the one
    // passed at construction, so a and b now share it.
    b.setMaterial(own);
    EXPECT_EQ(b.material(), own);

    // Both materials refer to this one texture, so destroying it through either makes
    // mainTexture() null in both.
    own->mainTexture()->destroy();
    EXPECT_EQ(own->mainTexture(), nullptr);
    EXPECT_EQ(shared->mainTexture(), nullptr);
}

// A sprite's default material is its own: changing or destroying it reaches no
// other sprite, in this scene or another.
TEST(Materials, ASpritesDefaultMaterialIsItsOwn) {
    Scene first;
    auto& a = first.createObject("a").addComponent<SpriteRenderer>();
    auto& b = first.createObject("b").addComponent<SpriteRenderer>();
    // Both scenes are alive together, so a default material shared across scenes would show up in
    // c.
    Scene second;
    auto& c = second.createObject("c").addComponent<SpriteRenderer>();
    a.sharedMaterial()->setColor({1, 0, 0, 1});
    b.sharedMaterial()->destroy();
    EXPECT_EQ(c.sharedMaterial()->color(), Color::white());
    EXPECT_TRUE(c.sharedMaterial()->alive());
    EXPECT_TRUE(a.sharedMaterial()->alive());
}
