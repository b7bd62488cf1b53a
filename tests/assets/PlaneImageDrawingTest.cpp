// SPDX-License-Identifier: GPL-3.0-or-later
// Plane images drawn offscreen: the way up and across of a picture, and the
// generated menu title in each language, with the English one standing in
// where the Russian one is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/PlaneImage.h"
#include "assets/TextureService.h"
#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const std::filesystem::path kResources = PJ_RESOURCES_DIR;
constexpr int kWidth = 480, kHeight = 200;

struct Picture {
    std::vector<Color32> pixels;
    Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

// One frame of a tiny scene: a camera seeing 480 x 200 units at one unit per
// pixel, and a plane showing `imageName` in `language` at `imageScale`.
Picture drawPlane(const std::string& imageName, const std::string& language, float imageScale) {
    Scene scene;
    auto& graphics =
        scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(kWidth, kHeight));
    scene.addService<TextureService>(scene);
    scene.addService<AppConfig>().setDeviceLanguage(language);
    auto& camera = scene.createObject("Main Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 0, -10});
    camera.setOrthographicSize(kHeight / 2.0f);
    camera.setBackgroundColor(Color::black());
    GameObject& plane = scene.createObject("Title");
    plane.addComponent<MeshRenderer>();
    auto& image = plane.addComponent<PlaneImage>();
    image.imageName = imageName;
    image.extraScale = {imageScale, imageScale};
    scene.frame(1.0f / 60);
    const auto& backend = static_cast<const OffscreenBackend&>(graphics.backend());
    Picture picture;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) picture.pixels.push_back(backend.pixel(x, y));
    return picture;
}

class PlaneImageDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::open(settingsDir.path());
        Log::clear();
    }
    void TearDown() override { Resources::setRoot(previousRoot); }

    TempDir settingsDir;
    std::filesystem::path previousRoot = Resources::root();
};

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

}  // namespace

TEST_F(PlaneImageDrawingTest, APictureShowsTheRightWayUpAndTheRightWayAround) {
    fixture::TempResources res;
    // Red top left, green top right, blue bottom left, white bottom right.
    res.write("Images/quarters-en.png", fixture::encodePng(240, 100, [](int x, int y) {
                  return y < 50 ? (x < 120 ? kRed : kGreen) : (x < 120 ? kBlue : kWhite);
              }));
    const Picture p = drawPlane("quarters", "en", 1);
    // The plane covers the middle 240 x 100 pixels of the screen.
    EXPECT_EQ(p.at(150, 70), kRed);
    EXPECT_EQ(p.at(330, 70), kGreen);
    EXPECT_EQ(p.at(150, 130), kBlue);
    EXPECT_EQ(p.at(330, 130), kWhite);
    EXPECT_EQ(p.at(100, 100), Color32(0, 0, 0, 255)) << "nothing outside the picture's size";
}

TEST_F(PlaneImageDrawingTest, TheMenuTitleFollowsTheLanguageAndFallsBackToEnglish) {
    ASSERT_TRUE(std::filesystem::exists(kResources / "Images" / "menu_title-ru.png"));
    Resources::setRoot(kResources);
    // The title is 2400 x 1000 pixels: a fifth of it fills the screen.
    const Picture english = drawPlane("menu_title", "en", 0.2f);
    const Picture russian = drawPlane("menu_title", "ru", 0.2f);
    int differing = 0, drawn = 0;
    for (std::size_t i = 0; i < english.pixels.size(); ++i) {
        differing += english.pixels[i] != russian.pixels[i];
        drawn += english.pixels[i] != Color32(0, 0, 0, 255);
    }
    EXPECT_GT(drawn, kWidth * kHeight / 10) << "the English title shows";
    EXPECT_GT(differing, kWidth * kHeight / 10) << "the titles differ";
    EXPECT_FALSE(Log::contains("Load Error text"));

    // A copy of the resources without the Russian title.
    fixture::TempResources copy;
    std::filesystem::copy(kResources / "Images", copy.root() / "Images",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy.root() / "Images" / "menu_title-ru.png");
    Log::clear();
    const Picture fallback = drawPlane("menu_title", "ru", 0.2f);
    EXPECT_TRUE(Log::contains("Images/menu_title-ru Load Error text", Log::Level::Debug));
    EXPECT_FALSE(Log::contains("Images/menu_title-en Load Error text"));
    EXPECT_TRUE(fallback.pixels == english.pixels) << "the English title stands in";
}
