// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/TextureService.h"
#include "assets/TextureSwapOnStart.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "support/FixtureImages.h"

using namespace engine;
namespace {

// Tests the service that loads images by resource path, keeps one record per path and puts the
// images in place of the small placeholder textures that renderers show. Tests write images to a
// temporary resource folder, create objects in a scene, and drive the service directly, through a
// scene frame or through pause changes. Results are read from the records, the renderers'
// materials and the log. The log and the screen size are global state, so SetUp resets both. The
// service is constructed from the scene, which therefore has to be declared first.
class TextureServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        Screen::setSize(1024, 768);
    }

    // Takes the path without an extension, in the form the service is asked for it, and adds
    // ".png" only for the file on disk.
    void image(const std::string& path, int w, int h, Color32 c = {200, 100, 50, 255}) {
        res.write(path + ".png", fixture::solidPng(w, h, c));
    }
    // An object whose renderer shows a placeholder texture named `name`.
    GameObject& withPlaceholder(const std::string& objectName, const std::string& name, int w = 4,
                                int h = 4, std::shared_ptr<Material> shared = nullptr) {
        // The name and size matter only when no material is passed. Passing one lets several
        // renderers share a single placeholder, as the test of shared materials needs.
        if (!shared) {
            auto placeholder = Texture::create(w, h);
            placeholder->setName(name);
            placeholder->setFilterMode(FilterMode::Point);
            shared = Material::create(kSpriteShader, placeholder);
        }
        GameObject& o = scene.createObject(objectName);
        o.addComponent<MeshRenderer>(MeshShape::Quad, shared);
        return o;
    }
    // Needs an object with a renderer that has a material, since both are dereferenced without a
    // check.
    static std::shared_ptr<Texture> shownTexture(const GameObject& o) {
        return o.getComponent<Renderer>()->sharedMaterial()->mainTexture();
    }

    fixture::TempResources res;
    Scene scene;
    TextureService& textures = scene.addService<TextureService>(scene);
};

}  // namespace

TEST_F(TextureServiceTest, LoadsOncePerPathNamesTexturesAfterTheLastPathPartAndRetriesMissingOnes) {
    image("Images/Atlas/figures", 64, 40);
    const auto t = textures.loadTexture("Images/Atlas/figures");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "figures");
    EXPECT_EQ(t->width(), 64);
    ASSERT_EQ(textures.records().size(), 1u);
    EXPECT_EQ(textures.records()[0].name, "Images/Atlas/figures");
    EXPECT_EQ(textures.records()[0].material, nullptr);

    // A registered path never touches the resources again.
    std::filesystem::remove(res.root() / "Images/Atlas/figures.png");
    EXPECT_EQ(textures.loadTexture("Images/Atlas/figures"), t);

    // A failed load leaves no record behind. That is why the same path succeeds further down, once
    // its file has been written.
    EXPECT_EQ(textures.loadTexture("Images/Atlas/face"), nullptr);
    EXPECT_TRUE(Log::contains("Images/Atlas/face Load Error text", Log::Level::Debug));
    EXPECT_EQ(textures.records().size(), 1u);
    image("Images/Atlas/face", 40, 40);
    EXPECT_NE(textures.loadTexture("Images/Atlas/face"), nullptr);

    // Without a slash the whole path serves as the texture's name.
    image("noslash", 40, 40);
    EXPECT_EQ(textures.loadTexture("noslash")->name(), "noslash");

    // This file is found but cannot be decoded, which logs a different line from a missing file.
    // It gets no record either, so the three records are figures, face and noslash.
    res.write("Images/Atlas/broken.png", std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_EQ(textures.loadTexture("Images/Atlas/broken"), nullptr);
    EXPECT_TRUE(Log::contains("Create Error texture", Log::Level::Debug));
    EXPECT_EQ(textures.records().size(), 3u);
}

TEST_F(TextureServiceTest, DoubleSizeImagesAreTriedFirstOnlyAboveAScreenMeasureOf768) {
    image("Images/Atlas/figures", 64, 64);
    struct Case {
        int w, h;
        bool triesLarge;
    };
    // The smaller side of the screen decides, and it has to exceed 768. 1366x769 has a smaller
    // side of 769 and tries "@2x", while 768x1024 has 768 and does not, whichever way the screen
    // is turned.
    for (const Case c : {Case{1024, 768, false}, Case{1366, 769, true}, Case{768, 1024, false},
                         Case{769, 1024, true}}) {
        // A new service starts without records, so each case really loads the image instead of
        // getting the one registered by the case before.
        TextureService fresh(scene);
        Log::clear();
        Screen::setSize(c.w, c.h);
        const auto t = fresh.loadTexture("figures", "Images/Atlas");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 64) << "the plain image serves when @2x is missing";
        EXPECT_EQ(Log::contains("Images/Atlas/figures@2x Load Error text"), c.triesLarge)
            << c.w << "x" << c.h;
    }

    // The loop left the screen at 769x1024, so the double-size image is tried first here and now
    // exists.
    image("Images/Atlas/figures@2x", 128, 128);
    const auto large = textures.loadTexture("figures", "Images/Atlas");
    EXPECT_EQ(large->width(), 128);
    EXPECT_EQ(large->name(), "figures@2x");
    // On the smaller screen the plain path is asked for, and the registered "@2x" image must not
    // be returned in its place.
    Screen::setSize(1024, 768);
    const auto plain = textures.loadTexture("figures", "Images/Atlas");
    EXPECT_NE(plain, large);
    EXPECT_EQ(textures.records().size(), 2u) << "plain and @2x are separate keys";

    // An empty name gives null even though the folder is valid.
    EXPECT_EQ(textures.loadTexture("", "Images/Atlas"), nullptr);
}

TEST_F(TextureServiceTest, PreloadingRegistersTheImageForTheSwapsAndReportsEveryVariantThatFails) {
    std::vector<std::string> errors;
    // Rebuilds the list from the whole log at each call, so counts add up until the log is
    // cleared. The second count of one below therefore proves that the swap added no error line.
    const auto errorLines = [&errors] {
        errors.clear();
        for (const Log::Line& l : Log::lines())
            if (l.level == Log::Level::Error) errors.push_back(l.text);
    };

    // On a large screen a broken "@2x" is one error line and the plain image serves.
    Screen::setSize(1366, 769);
    // An empty file exists but holds no image, so it is reported as empty rather than as a missing
    // resource.
    res.write("Images/Atlas/figures@2x.png", std::vector<std::uint8_t>{});
    image("Images/Atlas/figures", 64, 64);
    const auto figures = textures.preloadImage("figures");
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(figures->width(), 64);
    errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Could not load image Images/Atlas/figures@2x: the file " +
                             (res.root() / "Images/Atlas/figures@2x.png").string() + " is empty");
    EXPECT_TRUE(Log::contains("Create Error texture", Log::Level::Debug));
    // The swap finds the registered image and writes no error line of its own.
    std::filesystem::remove(res.root() / "Images/Atlas/figures.png");
    GameObject& figure = withPlaceholder("figure", "figures");
    textures.swapTextures(&figure);
    EXPECT_EQ(shownTexture(figure), figures);
    errorLines();
    EXPECT_EQ(errors.size(), 1u);

    // Back on a small screen only the plain variant is tried, so each failing case below gives
    // exactly one error line.
    Screen::setSize(1024, 768);
    struct Case {
        std::optional<std::vector<std::uint8_t>> bytes;  // none: no file
        std::string fault;
        std::string debugLine;  // the service's own line stays
    };
    const std::string file = (res.root() / "Images/Atlas/face.png").string();
    // The case without a file has to come first, because the second case writes face.png and
    // nothing removes it.
    for (const Case& c :
         {Case{std::nullopt, "no such resource", "Images/Atlas/face Load Error text"},
          Case{std::vector<std::uint8_t>{1, 2, 3},
               "the file " + file + " does not decode as an image (3 bytes)",
               "Create Error texture"}}) {
        Log::clear();
        if (c.bytes) res.write("Images/Atlas/face.png", *c.bytes);
        EXPECT_EQ(textures.preloadImage("face"), nullptr);
        errorLines();
        EXPECT_EQ(errors,
                  std::vector<std::string>{"Could not load image Images/Atlas/face: " + c.fault});
        EXPECT_TRUE(Log::contains(c.debugLine, Log::Level::Debug)) << c.fault;
    }
    // Only figures has a record; neither failed preload of face left one.
    EXPECT_EQ(textures.records().size(), 1u);
}

TEST_F(TextureServiceTest, OnlyPlaceholdersOf32PixelsOrLessOnASideAreReplaced) {
    image("Images/Atlas/tall", 64, 64);
    image("Images/Atlas/big", 64, 64);
    // The smaller side is what counts: 32x64 is still a placeholder, while 33x33 is just over the
    // limit on both sides.
    GameObject& tall = withPlaceholder("tall", "tall", 32, 64);
    GameObject& big = withPlaceholder("big", "big", 33, 33);
    GameObject& bare = scene.createObject("no renderer");
    // Given an object, the load takes the image's name from the placeholder its renderer shows. An
    // object that shows no placeholder, has no renderer or is null gives null.
    EXPECT_NE(textures.loadTexture(&tall), nullptr);
    EXPECT_EQ(textures.loadTexture(&big), nullptr);
    EXPECT_EQ(textures.loadTexture(&bare), nullptr);
    EXPECT_EQ(textures.loadTexture(static_cast<GameObject*>(nullptr)), nullptr);

    // A renderer without a texture offers no name to load, so it is treated like an object without
    // a renderer.
    auto& noTexture = scene.createObject("untextured").addComponent<MeshRenderer>();
    EXPECT_EQ(textures.loadTexture(&noTexture.gameObject()), nullptr);
}

TEST_F(TextureServiceTest, ObjectsShowingOnePlaceholderShareTheFirstOnesOwnMaterial) {
    image("Images/Atlas/figures", 64, 64);
    auto placeholder = Texture::create(4, 4);
    placeholder->setName("figures");
    placeholder->setFilterMode(FilterMode::Point);
    // Both objects start with this same material, so altering it in place would change the second
    // object while only the first is being swapped.
    const auto templateMaterial = Material::create(kSpriteShader, placeholder);
    GameObject& first = withPlaceholder("first", "figures", 4, 4, templateMaterial);
    GameObject& second = withPlaceholder("second", "figures", 4, 4, templateMaterial);

    textures.swapTextures(&first);
    const auto firstMaterial = first.getComponent<Renderer>()->sharedMaterial();
    EXPECT_NE(firstMaterial, templateMaterial) << "the first object gets its own copy";
    // The shared template still shows the placeholder, so the second object still qualifies for
    // its own swap.
    EXPECT_EQ(templateMaterial->mainTexture(), placeholder);
    const auto loaded = shownTexture(first);
    EXPECT_EQ(loaded->width(), 64);
    // The filter mode is taken over from the placeholder, which was set to Point so that this
    // shows.
    EXPECT_EQ(loaded->filterMode(), FilterMode::Point);
    // The record remembers the first object's copy. The swap of the second object finds it there
    // and assigns it instead of making another.
    EXPECT_EQ(textures.records()[0].material, firstMaterial);

    textures.swapTextures(&second);
    EXPECT_EQ(second.getComponent<Renderer>()->sharedMaterial(), firstMaterial);

    // Already swapped: the renderer no longer shows a placeholder.
    textures.swapTextures(&first);
    EXPECT_EQ(first.getComponent<Renderer>()->sharedMaterial(), firstMaterial);
}

TEST_F(TextureServiceTest, SwapsAnObjectAndItsActiveDescendantsAndTheComponentSwapsItsOwnObject) {
    image("Images/Atlas/a", 40, 40);
    GameObject& parent = withPlaceholder("parent", "a");
    GameObject& child = withPlaceholder("child", "a");
    GameObject& grandchild = withPlaceholder("grandchild", "a");
    GameObject& hidden = withPlaceholder("hidden", "a");
    child.transform().setParent(&parent.transform());
    grandchild.transform().setParent(&child.transform());
    hidden.transform().setParent(&parent.transform());
    // Deactivated only after being parented, so the pass meets an inactive child below an active
    // root and has to skip it.
    hidden.setActive(false);

    textures.swapTexturesInTree(&parent);
    EXPECT_EQ(shownTexture(parent)->width(), 40);
    EXPECT_EQ(shownTexture(child)->width(), 40);
    EXPECT_EQ(shownTexture(grandchild)->width(), 40);
    EXPECT_EQ(shownTexture(hidden)->width(), 4);

    GameObject& self = withPlaceholder("self", "a");
    self.addComponent<TextureSwapOnStart>();
    // Adding the component swaps nothing yet; the work happens when the scene runs its next frame.
    EXPECT_EQ(shownTexture(self)->width(), 4);
    scene.frame(0.02f);
    EXPECT_EQ(shownTexture(self)->width(), 40);

    // A scene without the service keeps its placeholders.
    Scene bare;
    auto placeholder = Texture::create(4, 4);
    placeholder->setName("a");
    GameObject& lone = bare.createObject("lone");
    lone.addComponent<MeshRenderer>(MeshShape::Quad, Material::create(kSpriteShader, placeholder));
    lone.addComponent<TextureSwapOnStart>();
    bare.frame(0.02f);
    EXPECT_EQ(shownTexture(lone), placeholder);
}

TEST_F(TextureServiceTest, ReleasingATextureDestroysItAndItsMaterialForEveryHolder) {
    image("Images/Atlas/a", 40, 40);
    GameObject& o = withPlaceholder("o", "a");
    textures.swapTextures(&o);
    // These shared pointers keep both objects in memory after the release, so alive() can be asked
    // whether the service destroyed them.
    const auto material = o.getComponent<Renderer>()->sharedMaterial();
    const auto texture = material->mainTexture();

    // This texture was never registered, so removing it must neither destroy it nor touch the
    // existing record.
    auto stranger = Texture::create(40, 40);
    textures.removeTexture(stranger.get());
    EXPECT_TRUE(stranger->alive());
    EXPECT_EQ(textures.records().size(), 1u);

    textures.removeTexture(texture.get());
    EXPECT_TRUE(textures.records().empty());
    EXPECT_FALSE(texture->alive());
    EXPECT_FALSE(material->alive());
}

TEST_F(TextureServiceTest, BulkClearKeepsExemptNamesAndTheInitialEmptyFragmentKeepsEverything) {
    image("Images/Atlas/keep_me", 40, 40);
    image("Images/Atlas/other", 40, 40);
    const auto kept = textures.loadTexture("Images/Atlas/keep_me");
    const auto other = textures.loadTexture("Images/Atlas/other");

    // The list of exempt fragments starts with an empty one. Every name contains the empty string,
    // so nothing is removed until the list is replaced.
    textures.removeAllTextures();
    EXPECT_EQ(textures.records().size(), 2u);
    EXPECT_TRUE(other->alive());

    // A fragment may match anywhere in a record's name: "keep" is found in "Images/Atlas/keep_me"
    // but not in "Images/Atlas/other".
    textures.exemptFromUnloading = {"keep"};
    textures.removeAllTextures();
    ASSERT_EQ(textures.records().size(), 1u);
    EXPECT_EQ(textures.records()[0].texture, kept);
    EXPECT_FALSE(other->alive());
}

TEST_F(TextureServiceTest, SceneRefreshRebuildsTheRegistryWithoutMaterialsAndRepointsRenderers) {
    image("Images/Atlas/a", 40, 40);
    image("Images/Atlas/b", 48, 48);
    GameObject& kept = withPlaceholder("kept", "a");
    GameObject& redone = withPlaceholder("redone", "b");
    textures.swapTextures(&kept);
    textures.swapTextures(&redone);
    const auto keptTexture = shownTexture(kept);
    const auto oldB = shownTexture(redone);

    // The fragment is compared with the full path, not with the texture's short name: "Atlas/a"
    // occurs in "Images/Atlas/a" but not in "Images/Atlas/b", so only b's texture is destroyed.
    textures.exemptFromUnloading = {"Atlas/a"};
    textures.refreshTexturesInScene();
    ASSERT_EQ(textures.records().size(), 2u);
    EXPECT_EQ(textures.records()[0].name, "Images/Atlas/a");
    EXPECT_EQ(textures.records()[0].texture, keptTexture);
    // The swaps had stored a material in each record. The rebuild drops these even for the exempt
    // texture, which is itself kept.
    EXPECT_EQ(textures.records()[0].material, nullptr);
    EXPECT_EQ(textures.records()[1].material, nullptr);
    EXPECT_FALSE(oldB->alive());

    // The destroyed texture's material went with it; the kept object still shows its image.
    EXPECT_EQ(shownTexture(kept), keptTexture);
    EXPECT_EQ(keptTexture->name(), "a");
}

TEST_F(TextureServiceTest, ResumingAfterAPauseRefreshesOnlyOnTheChangeFromPausedToRunning) {
    image("Images/Atlas/a", 40, 40);
    GameObject& o = withPlaceholder("o", "a");
    textures.swapTextures(&o);
    // The record's material serves as the marker in this test: a swap sets it and a refresh clears
    // it, so it tells whether a refresh has run.
    ASSERT_NE(textures.records()[0].material, nullptr);

    const auto texture = textures.records()[0].texture;
    // No pause came before this call, so it is not a change and must not refresh. Pausing, even
    // twice in a row, must not refresh either.
    textures.onPauseChanged(false);
    textures.onPauseChanged(true);
    EXPECT_NE(textures.records()[0].material, nullptr);
    textures.onPauseChanged(true);
    EXPECT_NE(textures.records()[0].material, nullptr);
    textures.onPauseChanged(false);
    EXPECT_EQ(textures.records()[0].material, nullptr) << "the refresh rebuilt the registry";
    EXPECT_EQ(textures.records()[0].texture, texture) << "the empty fragment exempts every name";
    EXPECT_EQ(shownTexture(o)->width(), 40);
}

TEST_F(TextureServiceTest, FindsActiveObjectsOfItsOwnSceneThenTheirInactiveDescendantsOnce) {
    GameObject& root = scene.createObject("root");
    GameObject& off = scene.createObject("off", &root.transform());
    GameObject& underOff = scene.createObject("underOff", &off.transform());
    GameObject& lone = scene.createObject("lone");
    // This leaves underOff active in itself but below an inactive parent, so it counts as inactive
    // in the hierarchy.
    off.setActive(false);
    // An inactive object with no active ancestor is not found by either search, since inactive
    // objects are reached only through active ones.
    lone.setActive(false);
    Scene newer;
    newer.createObject("elsewhere");

    EXPECT_EQ(textures.objectsInScene(false), (std::vector<GameObject*>{&root}));
    // underOff lies below both root and off but may be listed only once, after the active objects.
    EXPECT_EQ(textures.objectsInScene(true), (std::vector<GameObject*>{&root, &off, &underOff}));
}

TEST_F(TextureServiceTest, PassesOverTheSceneLoadOrSwapEveryPlaceholder) {
    image("Images/Atlas/a", 40, 40);
    GameObject& parent = withPlaceholder("parent", "a");
    GameObject& hidden = withPlaceholder("hidden", "a");
    hidden.transform().setParent(&parent.transform());
    hidden.setActive(false);

    textures.loadAllTexturesInScene();
    // Both objects name the same image, so the pass over two placeholders makes a single record.
    EXPECT_EQ(textures.records().size(), 1u);
    EXPECT_EQ(shownTexture(parent)->width(), 4) << "loading assigns nothing";

    textures.swapAllTexturesInScene();
    EXPECT_EQ(shownTexture(parent)->width(), 40);
    EXPECT_EQ(shownTexture(hidden)->width(), 40) << "inactive descendants are swapped too";
}

TEST_F(TextureServiceTest, MemoryReportCountsWholeMegabytesPerRecordAndInTotal) {
    image("Images/Atlas/small", 256, 256);
    image("Images/Atlas/large", 1024, 1024);
    textures.loadTexture("Images/Atlas/small");
    textures.loadTexture("Images/Atlas/large");
    // The whole log is compared below, so lines written while loading have to go first.
    Log::clear();
    textures.logMemoryReport();
    std::vector<std::string> lines;
    for (const auto& l : Log::lines()) lines.push_back(l.text);
    // The first line is the number of records. At four bytes a pixel, 256x256 takes a quarter of a
    // megabyte and shows as 0, while 1024x1024 takes exactly 4. Fractions are dropped, so the
    // total is 4 as well.
    EXPECT_EQ(lines, (std::vector<std::string>{"2", "Images/Atlas/small = 0Mb",
                                               "Images/Atlas/large = 4Mb", "size = 4Mb"}));
}

TEST_F(TextureServiceTest,
       ClaimedTexturesAreDestroyedWithTheLastClaimAndKeepTheirClaimsInARebuild) {
    image("Images/a", 40, 40);
    image("Images/b", 40, 40);
    const auto a = textures.loadTexture("Images/a");
    const auto b = textures.loadTexture("Images/b");
    // Claims are counted, not just noted: two holds need two releases before the texture is
    // destroyed.
    textures.holdTexture(a.get());
    textures.holdTexture(a.get());

    textures.refreshTexturesInScene();  // the empty fragment keeps both textures
    ASSERT_EQ(textures.records()[0].texture, a);
    // A rebuild that lost the count would let the first release below destroy a texture that still
    // has a holder.
    EXPECT_EQ(textures.records()[0].holders, 2);

    textures.releaseTexture(a.get());
    EXPECT_TRUE(a->alive());
    textures.releaseTexture(a.get());
    EXPECT_FALSE(a->alive());

    // Nobody claimed b: its release destroys it at once, as removeTexture does.
    textures.releaseTexture(b.get());
    EXPECT_FALSE(b->alive());
    EXPECT_TRUE(textures.records().empty());

    // Holding and releasing a texture without a record must do nothing. If the release destroyed
    // it like the unclaimed b, a texture the service does not own would be lost.
    auto stranger = Texture::create(40, 40);
    textures.holdTexture(stranger.get());
    textures.releaseTexture(stranger.get());
    EXPECT_TRUE(stranger->alive());
}

TEST_F(TextureServiceTest, APictureIsLoadedInTheSmallestSizeThatCoversTheScreen) {
    image("Images/menu_bg", 192, 108);
    image("Images/menu_bg@2x", 384, 216);
    image("Images/title", 100, 50);
    struct Case {
        int screenWidth, screenHeight;
        int pictureWidth;
    };
    // The plain picture of 192x108 must cover the screen on both sides. 192x108 just fits; 193x100
    // is one pixel too wide and 100x200 too high, so both take the double of 384x216.
    for (const Case& c : {Case{128, 72, 192}, Case{192, 108, 192}, Case{193, 100, 384},
                          Case{100, 200, 384}, Case{384, 216, 384}}) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        Screen::setSize(c.screenWidth, c.screenHeight);
        // A separate scene and service for each case keeps the record count below from including
        // pictures loaded for earlier screen sizes.
        Scene fresh;
        TextureService& service = fresh.addService<TextureService>(fresh);
        const auto picture = service.loadPicture("Images/menu_bg");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), c.pictureWidth);
        // A picture without a double size is the plain one on any screen.
        const auto title = service.loadPicture("Images/title");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->width(), 100);
        // One record for the chosen size of menu_bg and one for title; the size that was not
        // chosen is not registered.
        EXPECT_EQ(service.records().size(), 2u);
    }
    // A broken plain picture gives way to the double.
    res.write("Images/menu_bg.png", "");
    // A screen of 128x72 would take the plain picture, so getting 384 pixels shows the fallback at
    // work. The fixture's own service has not loaded this path yet, so no record can hide the
    // broken file.
    Screen::setSize(128, 72);
    EXPECT_EQ(textures.loadPicture("Images/menu_bg")->width(), 384);
}

// The menu's backgrounds are JPEG; the atlases' pictures must be whole PNGs.
TEST_F(TextureServiceTest, APictureMayBeAJpegButAnAtlasImageMustBeAPng) {
    res.write("Images/menu_bg.jpg", fixture::solidJpeg(192, 108, {200, 100, 50, 255}));
    const auto picture = textures.loadPicture("Images/menu_bg");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 192);

    // The JPEG has exactly the size asked for below, so only its format can be the reason for
    // refusing it.
    res.write("Images/Atlas/figures.jpg", fixture::solidJpeg(64, 40, {1, 2, 3, 255}));
    EXPECT_FALSE(textures.preloadImage("figures", PixelSize{64, 40}));
    EXPECT_FALSE(textures.checkImage("figures", PixelSize{64, 40}));
    EXPECT_TRUE(Log::contains("figures.jpg is not a PNG image", Log::Level::Error));
}

TEST_F(TextureServiceTest, CheckingAnImageDecodesNothingAndSaysWhatIsBrokenAsALoadWould) {
    image("Images/Atlas/figures", 64, 40);
    EXPECT_TRUE(textures.checkImage("figures"));
    // A check leaves no record even when it succeeds, so a later load still has to read the file.
    EXPECT_TRUE(textures.records().empty());
    EXPECT_FALSE(Log::contains("Could not load"));

    // Half of a valid PNG keeps a correct beginning, so the check must notice that the end is
    // missing and cannot rely on the first bytes alone.
    const std::vector<std::uint8_t> whole = fixture::solidPng(64, 40, {1, 2, 3, 255});
    res.write(
        "Images/Atlas/face.png",
        std::string(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
    EXPECT_FALSE(textures.checkImage("face"));
    // No file was ever written for this name, which covers the fault of a missing resource next to
    // that of a damaged file.
    EXPECT_FALSE(textures.checkImage("sparkle"));
    EXPECT_TRUE(textures.records().empty());
    EXPECT_TRUE(
        Log::contains("Could not load image Images/Atlas/face: the file", Log::Level::Error));
    // The message is checked in two pieces because the temporary folder's path stands between
    // them.
    EXPECT_TRUE(Log::contains("face.png does not decode as an image", Log::Level::Error));
    EXPECT_TRUE(Log::contains("Could not load image Images/Atlas/sparkle: no such resource",
                              Log::Level::Error));
}
