// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's title picture in the app's language, run by pebblejar itself on
// a copy of the built resources: without the Russian title a Russian device
// sees the English one in its place, pixel for pixel, and the rest of the
// menu as Russian as ever.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppCopy.h"
#include "config/AppConfig.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "scenes/MenuScene.h"
#include "shell/ScreenPicture.h"
#include "support/TempDir.h"

using app_copy::AppCopy;
using app_copy::Outcome;
using engine::Bounds2D;

namespace {

constexpr int kWidth = 1280, kHeight = 720;  // the app's headless screen

struct Shot {
    std::vector<std::uint32_t> pixels;  // rows top to bottom
    // (x, y) with the origin bottom left, as the title's bounds are.
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)];
    }
};

Shot load(const std::filesystem::path& png) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* rgba = stbi_load(png.c_str(), &w, &h, &channels, 4);
    Shot shot;
    if (rgba && w == kWidth && h == kHeight) {
        const auto* words = reinterpret_cast<const std::uint32_t*>(rgba);
        shot.pixels.assign(words, words + kWidth * kHeight);
    }
    stbi_image_free(rgba);
    return shot;
}

class MenuTitleRuns : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::open(settings_.path()); }
    void TearDown() override { engine::Resources::setRoot(previousRoot_); }

    // Where the title lies with the app's language `language`: the menu built
    // here as the app builds it, on a screen of the app's size.
    Bounds2D titleBounds(const std::string& language) {
        engine::Resources::setRoot(PJ_RESOURCES_DIR);
        engine::Scene scene;
        scene.addService<engine::Input>();
        scene.addService<engine::Graphics>(scene,
                                           std::make_unique<engine::NullBackend>(kWidth, kHeight));
        scene.addService<AppConfig>().setCurrentLanguage(language);
        std::string error;
        const MenuScene menu = buildMenuScene(scene, error);
        EXPECT_TRUE(menu.navigation) << error;
        for (int i = 0; i < 60; ++i) scene.frame(1.0f / 60);
        const auto bounds = menu.title ? menu.title->screenBounds() : std::nullopt;
        EXPECT_TRUE(bounds) << "no title in " << language;
        return bounds.value_or(Bounds2D{});
    }

    // The menu's 60th frame on a device in `locale`.
    Shot run(const AppCopy& copy, const std::string& locale, Outcome& outcome) {
        const std::filesystem::path png = copy.file(locale + ".png");
        outcome = copy.run("--headless --start menu --frames 60 --seed 1 --verbose --screenshot " +
                               app_copy::quoted(png.string()),
                           "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" + locale + ".UTF-8");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return load(png);
    }

private:
    TempDir settings_;
    std::filesystem::path previousRoot_ = engine::Resources::root();
};

bool within(const Bounds2D& box, int x, int y, float margin) {
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    return cx > box.min.x - margin && cx < box.max.x + margin && cy > box.min.y - margin &&
           cy < box.max.y + margin;
}

}  // namespace

TEST_F(MenuTitleRuns, WithoutTheRussianTitleARussianDeviceSeesTheEnglishOneAndRussianCaptions) {
    const Bounds2D english = titleBounds("en"), russian = titleBounds("ru");
    Outcome outcome;
    AppCopy intact;
    const Shot en = run(intact, "en_US", outcome);
    const Shot ru = run(intact, "ru_RU", outcome);
    EXPECT_EQ(outcome.err.find("Load Error text"), std::string::npos) << outcome.err;

    AppCopy copy;
    std::filesystem::remove(copy.resources() / "Images" / "menu_title-ru.png");
    const Shot fallback = run(copy, "ru_RU", outcome);
    EXPECT_NE(outcome.err.find("Images/menu_title-ru Load Error text"), std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.err.find("Images/menu_title-en Load Error text"), std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.err.find("error: "), std::string::npos) << "English stands in: no error";
    ASSERT_FALSE(en.pixels.empty() || ru.pixels.empty() || fallback.pixels.empty());

    // The title's pixels are the English run's; beyond either title (and its
    // soft edge) every pixel is the Russian run's, captions and all.
    long titleDiffers = 0, titlePixelsNotEnglish = 0, restDiffers = 0, restNotRussian = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (within(english, x, y, 0)) {
                titleDiffers += en.at(x, y) != ru.at(x, y);
                titlePixelsNotEnglish += fallback.at(x, y) != en.at(x, y);
            } else if (!within(english, x, y, 2) && !within(russian, x, y, 2)) {
                restDiffers += en.at(x, y) != ru.at(x, y);
                restNotRussian += fallback.at(x, y) != ru.at(x, y);
            }
        }
    EXPECT_GT(titleDiffers, 1000) << "the two titles differ";
    EXPECT_GT(restDiffers, 100) << "the captions differ";
    EXPECT_EQ(titlePixelsNotEnglish, 0);
    EXPECT_EQ(restNotRussian, 0);
}
