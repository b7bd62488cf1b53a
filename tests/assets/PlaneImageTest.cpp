// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/BackgroundPlaneImage.h"
#include "assets/PlaneImage.h"
#include "assets/TextureService.h"
#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/MeshRenderer.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Tests how a plane finds, shows, sizes and releases its image. Each test writes small pictures
// into a temporary resource folder, adds planes to a scene holding a TextureService and an
// AppConfig, and lets them load through a frame or a read of shownTexture(). Results are checked
// in three places: the plane's renderer, the service's records with their holder counts, and the
// load errors in the log. A record should go when the last plane using it lets go.
class PlaneImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        Screen::setSize(1024, 768);
        Settings::open(settingsDir.path());
        // The background test relies on a fixed seed for draws that reach all three images and
        // repeat the shown one.
        Random::seed(5);
    }

    void image(const std::string& path, int w = 64, int h = 32) {
        res.write(path + ".png", fixture::solidPng(w, h, {200, 100, 50, 255}));
    }
    // The name is set after the component is added, so the plane cannot load anything on creation;
    // it loads on the first frame or the first read of shownTexture().
    template <class Plane = PlaneImage>
    Plane& plane(const std::string& imageName, MeshShape shape = MeshShape::Quad) {
        GameObject& o = scene.createObject("plane " + imageName);
        o.addComponent<MeshRenderer>(shape);
        Plane& p = o.addComponent<Plane>();
        p.imageName = imageName;
        return p;
    }
    // Asks the renderer's material and not the plane, so a test can tell what is drawn from what
    // the plane reports. The object needs a renderer that has a material.
    static std::shared_ptr<Texture> drawn(const PlaneImage& p) {
        return p.gameObject().getComponent<MeshRenderer>()->sharedMaterial()->mainTexture();
    }
    // The debug lines that report a load error, in order.
    static std::vector<std::string> loadErrors() {
        std::vector<std::string> out;
        for (const Log::Line& line : Log::lines())
            if (line.text.ends_with(" Load Error text")) out.push_back(line.text);
        return out;
    }

    TempDir settingsDir;
    fixture::TempResources res;
    Scene scene;
    // Both references point into the scene, so it has to be declared above them.
    TextureService& textures = scene.addService<TextureService>(scene);
    AppConfig& config = scene.addService<AppConfig>();
};

}  // namespace

TEST_F(PlaneImageTest, TheLanguageVariantFallsBackToEnglishAndOnlyPlainCodesEnterThePath) {
    struct Case {
        const char* language;
        bool russianPresent;
        const char* shows;
        // The exact load errors in order; an empty list means no failed attempt is allowed.
        std::vector<std::string> errors;
    };
    // In the last three cases the Russian image exists and no error is expected. An unset code, or
    // one holding a slash, therefore has to be dropped before a path is built from it, and not
    // merely fail to load.
    const Case cases[] = {
        {"ru", true, "title-ru", {}},
        {"ru", false, "title-en", {"Images/title-ru Load Error text"}},
        {"en", false, "title-en", {}},
        // Never set: only the English variant is tried.
        {"", true, "title-en", {}},
        {"../title-ru", true, "title-en", {}},
        {"ru/x", true, "title-en", {}},
    };
    for (const Case& c : cases) {
        // Own resources and an own scene for each case, so an image loaded for one language cannot
        // answer for the next.
        fixture::TempResources caseRes;
        caseRes.write("Images/title-en.png", fixture::solidPng(64, 32, {0, 0, 255, 255}));
        if (c.russianPresent)
            caseRes.write("Images/title-ru.png", fixture::solidPng(80, 40, {255, 0, 0, 255}));
        Scene s;
        s.addService<TextureService>(s);
        s.addService<AppConfig>().setDeviceLanguage(c.language);
        GameObject& o = s.createObject("plane");
        o.addComponent<MeshRenderer>();
        auto& p = o.addComponent<PlaneImage>();
        p.imageName = "title";
        Log::clear();
        s.frame(0.02f);
        ASSERT_NE(p.shownTexture(), nullptr) << c.language;
        EXPECT_EQ(p.shownTexture()->name(), c.shows) << c.language;
        // The plane's report and the renderer's material have to agree on the same texture object.
        EXPECT_EQ(drawn(p), p.shownTexture()) << c.language;
        EXPECT_EQ(loadErrors(), c.errors) << c.language;
    }
}

TEST_F(PlaneImageTest, MissingImagesLeaveThePlaneAsItWasAndAreTriedAgainLater) {
    config.setDeviceLanguage("ru");
    auto& p = plane("title");
    // Kept to show that a failed load leaves the material's texture alone and does not clear it.
    const auto placeholder = drawn(p);
    scene.frame(0.02f);
    EXPECT_EQ(p.shownTexture(), nullptr);
    EXPECT_EQ(drawn(p), placeholder);
    EXPECT_EQ(p.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(loadErrors(),
              (std::vector<std::string>{
                  "Images/title-ru Load Error text", "Images/title-en Load Error text",
                  "Images/title-ru Load Error text", "Images/title-en Load Error text"}))
        << "start, then the read of shownTexture()";

    image("Images/title-en");
    // The earlier failure is not remembered: once the file exists, another update finds it.
    p.updateImage();
    EXPECT_NE(p.shownTexture(), nullptr);
}

TEST_F(PlaneImageTest, WithoutLanguageVariantsThePlainPathIsLoadedWithNoFallback) {
    config.setDeviceLanguage("ru");
    image("Images/menu_bg_1");
    // Only the English variant of this image exists, so a fallback would find it and the missing
    // plane would wrongly show something.
    image("Images/menu_bg_2-en");
    auto& plain = plane("menu_bg_1");
    plain.localized = false;
    auto& missing = plane("menu_bg_2");
    missing.localized = false;
    scene.frame(0.02f);
    EXPECT_EQ(plain.shownTexture()->name(), "menu_bg_1");
    EXPECT_EQ(missing.shownTexture(), nullptr);
    EXPECT_EQ(loadErrors()[0], "Images/menu_bg_2 Load Error text");
    EXPECT_EQ(loadErrors().size(), 2u) << "start and the read of shownTexture(), nothing else";
}

TEST_F(PlaneImageTest, ThePlaneTakesOneUnitPerImagePixelInItsXYPlaneUnmirrored) {
    config.setDeviceLanguage("en");
    image("Images/wide-en", 512, 256);
    struct Case {
        MeshShape mesh;
        Vec2 extraScale;
        Vec3 scale;
    };
    // The quad is one unit wide and takes the pixel size as its scale. The plane mesh is ten units
    // wide, so 512 becomes 51.2 and 256 becomes 25.6. The extra scale multiplies each axis: 512 x
    // 0.5 = 256 and 256 x 2 = 512.
    for (const Case c : {Case{MeshShape::Quad, {1, 1}, {512, 256, 1}},
                         Case{MeshShape::Plane, {1, 1}, {51.2f, 25.6f, 1}},
                         Case{MeshShape::Quad, {0.5f, 2}, {256, 512, 1}}}) {
        auto& p = plane("wide", c.mesh);
        p.extraScale = c.extraScale;
        // A scale set earlier has to be replaced, not multiplied in.
        p.transform().setLocalScale({3, 3, 3});
        // No frame has run, so this read is what loads the image and sets the scale; it has to
        // come before the scale is read.
        ASSERT_NE(p.shownTexture(), nullptr);
        const Vec3 s = p.transform().localScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-3f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-3f);
        EXPECT_EQ(s.z, c.scale.z);
    }
}

TEST_F(PlaneImageTest, ThePlaneDrawsTheImageWithItsShaderInAMaterialOfItsOwn) {
    config.setDeviceLanguage("en");
    image("Images/title-en");
    // The plane has to work on a copy: colour comes over from the template, while shader and
    // texture are set on the copy only. Changing the template would alter whatever else draws with
    // it.
    const auto templateMaterial = Material::create(kSpriteShader);
    templateMaterial->setColor({1, 0, 0, 1});
    GameObject& o = scene.createObject("plane");
    o.addComponent<MeshRenderer>(MeshShape::Quad, templateMaterial);
    auto& p = o.addComponent<PlaneImage>();
    p.imageName = "title";
    scene.frame(0.02f);
    const auto material = o.getComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_NE(material, templateMaterial);
    EXPECT_EQ(material->shaderName(), kParticleAlphaBlendedShader);
    EXPECT_EQ(material->mainTexture(), p.shownTexture());
    EXPECT_EQ(material->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(templateMaterial->shaderName(), kSpriteShader);
    EXPECT_EQ(templateMaterial->mainTexture(), nullptr);

    // Without a mesh there is nothing to show and nothing is loaded.
    auto& bare = scene.createObject("no mesh").addComponent<PlaneImage>();
    bare.imageName = "title";
    EXPECT_EQ(bare.shownTexture(), nullptr);
    EXPECT_FALSE(bare.setImageBytes(fixture::solidPng(4, 4, {1, 2, 3, 255})));
    // The single record belongs to the plane above; the object without a mesh added none.
    EXPECT_EQ(textures.records().size(), 1u);
}

TEST_F(PlaneImageTest, APlaneWhoseMaterialWasDestroyedGetsOneOfItsOwn) {
    config.setDeviceLanguage("en");
    image("Images/title-en");
    auto& p = plane("title");
    // Destroyed before the first load, so there is no live material to copy, and the new one takes
    // its shader from the plane's shaderName.
    p.gameObject().getComponent<MeshRenderer>()->sharedMaterial()->destroy();
    ASSERT_NE(p.shownTexture(), nullptr);
    EXPECT_EQ(drawn(p), p.shownTexture());
    EXPECT_EQ(p.gameObject().getComponent<MeshRenderer>()->sharedMaterial()->shaderName(),
              p.shaderName);
}

TEST_F(PlaneImageTest, PlanesShowingOneImageShareItAndTheLastToGoDestroysIt) {
    config.setDeviceLanguage("en");
    image("Images/title-en");
    auto& first = plane("title");
    auto& second = plane("title");
    scene.frame(0.02f);
    const auto shared = first.shownTexture();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second.shownTexture(), shared);
    ASSERT_EQ(textures.records().size(), 1u);
    // One record with two holders: the count is per plane, and the image lives until it falls to
    // zero.
    EXPECT_EQ(textures.records()[0].holders, 2);

    scene.destroy(first.gameObject());
    // The frame lets the destruction take effect, so the holder count is checked only after it.
    scene.frame(0.02f);
    EXPECT_TRUE(shared->alive()) << "the second plane still shows it";
    EXPECT_EQ(drawn(second), shared);
    EXPECT_EQ(textures.records().size(), 1u);

    scene.destroy(second.gameObject());
    scene.frame(0.02f);
    EXPECT_FALSE(shared->alive());
    EXPECT_TRUE(textures.records().empty());
}

TEST_F(PlaneImageTest, AnotherImageReleasesThePreviousOne) {
    config.setDeviceLanguage("en");
    image("Images/a-en", 64, 32);
    image("Images/b-en", 32, 64);
    auto& p = plane("a");
    // Holding the pointer keeps the texture object readable after its release; alive() then tells
    // whether the image itself was destroyed.
    const auto a = p.shownTexture();
    p.imageName = "b";
    p.updateImage();
    EXPECT_EQ(p.shownTexture()->name(), "b-en");
    EXPECT_EQ(p.transform().localScale(), Vec3(32, 64, 1));
    EXPECT_FALSE(a->alive());
    ASSERT_EQ(textures.records().size(), 1u);
    EXPECT_EQ(textures.records()[0].name, "Images/b-en");
    EXPECT_EQ(textures.records()[0].holders, 1) << "the image shown again is not claimed twice";
    // Updating to the image already shown must leave the count at 1. A second claim would keep the
    // image alive after its only plane is gone.
    p.updateImage();
    EXPECT_EQ(textures.records()[0].holders, 1);
}

TEST_F(PlaneImageTest, ImageBytesAreOwnedByThePlaneAndReplaceWhatItShowed) {
    config.setDeviceLanguage("en");
    image("Images/title-en");
    auto& p = plane("title");
    const auto registered = p.shownTexture();

    // Bytes go past the texture service, so the plane has to destroy such an image itself, whether
    // it is replaced, dropped by updateImage() or the plane goes.
    ASSERT_TRUE(p.setImageBytes(fixture::solidPng(20, 10, {0, 0, 255, 255})));
    const auto fromBytes = p.shownTexture();
    EXPECT_EQ(fromBytes->width(), 20);
    EXPECT_EQ(drawn(p), fromBytes);
    EXPECT_EQ(p.transform().localScale(), Vec3(20, 10, 1));
    EXPECT_FALSE(registered->alive()) << "its last holder let go";
    EXPECT_TRUE(textures.records().empty()) << "bytes are not registered";

    const std::vector<std::uint8_t> garbage{1, 2, 3};
    // Bytes that cannot be decoded must fail before the shown image is released, or the plane
    // would be left with nothing.
    EXPECT_FALSE(p.setImageBytes(garbage));
    EXPECT_EQ(p.shownTexture(), fromBytes);

    ASSERT_TRUE(p.setImageBytes(fixture::solidPng(8, 8, {0, 255, 0, 255})));
    EXPECT_FALSE(fromBytes->alive());
    const auto second = p.shownTexture();

    // The name never changed from "title", yet the update must still load it again, because the
    // image on show came from bytes.
    p.updateImage();  // back to the registered image
    EXPECT_FALSE(second->alive());
    EXPECT_EQ(p.shownTexture()->name(), "title-en");

    ASSERT_TRUE(p.setImageBytes(fixture::solidPng(8, 8, {0, 255, 0, 255})));
    const auto last = p.shownTexture();
    scene.destroy(p.gameObject());
    scene.frame(0.02f);
    EXPECT_FALSE(last->alive());
}

TEST_F(PlaneImageTest, ABackgroundShowsOneOfItsImagesAndAPickOfTheShownOneChangesNothing) {
    for (const char* name : {"menu_bg_1", "menu_bg_2", "menu_bg_3"})
        image(std::string("Images/") + name);
    // The name starts empty, and each pick writes its own choice into imageName, which the loop
    // compares with the texture shown.
    auto& background = plane<BackgroundPlaneImage>("");
    background.localized = false;
    background.imageNames = {"menu_bg_1", "menu_bg_2", "menu_bg_3"};
    scene.frame(0.02f);
    std::set<std::string> seen;
    int repeats = 0;
    for (int i = 0; i < 40; ++i) {
        // Holding the old texture lets a repeated draw be recognised as the same object. Such a
        // draw must not release the image first: its only holder is this plane, so it would be
        // destroyed while still shown.
        const auto before = background.shownTexture();
        background.updateImage();
        const auto after = background.shownTexture();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(background.imageName, after->name());
        seen.insert(after->name());
        if (after == before) ++repeats;
        ASSERT_EQ(textures.records().size(), 1u) << "the previous image is released";
        EXPECT_EQ(textures.records()[0].holders, 1);
        EXPECT_TRUE(after->alive());
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(repeats, 0) << "the seed draws the shown image again at some point";

    // With an empty imageNames list there is nothing to pick from, so even the name already set is
    // neither loaded nor changed.
    auto& none = plane<BackgroundPlaneImage>("kept");
    none.localized = false;
    // Cleared just before the frame, so a line logged by either plane would fail the check.
    Log::clear();
    scene.frame(0.02f);
    EXPECT_EQ(none.shownTexture(), nullptr);
    EXPECT_EQ(none.imageName, "kept");
    EXPECT_TRUE(Log::lines().empty()) << "no names: nothing is tried";
}
