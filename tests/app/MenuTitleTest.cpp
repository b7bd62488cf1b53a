// SPDX-License-Identifier: GPL-3.0-or-later
// The menu in the app's language, run by pebblejar itself on a copy of the
// built resources and translations: every language's device sees its own
// title and captions; without the Russian title a Russian device sees the
// English one in its place, pixel for pixel, and the rest of the menu as
// Russian as ever; and a build without German gives a device that asks for
// German, then Russian, the Russian menu.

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
        scene.addService<AppConfig>().setDeviceLanguage(language);
        std::string error;
        const MenuScene menu = buildMenuScene(scene, error);
        EXPECT_TRUE(menu.navigation) << error;
        for (int i = 0; i < 60; ++i) scene.frame(1.0f / 60);
        const auto bounds = menu.title ? menu.title->screenBounds() : std::nullopt;
        EXPECT_TRUE(bounds) << "no title in " << language;
        return bounds.value_or(Bounds2D{});
    }

    // The menu's 60th frame on a device in `locale`, with LANGUAGE `languages` when given.
    Shot run(const AppCopy& copy, const std::string& locale, Outcome& outcome,
             const std::string& languages = "") {
        const std::filesystem::path png = copy.file(locale + languages + ".png");
        outcome = copy.run("--headless --start menu --frames 60 --seed 1 --verbose --screenshot " +
                               app_copy::quoted(png.string()),
                           "-u LC_ALL -u LC_MESSAGES " +
                               (languages.empty() ? "-u LANGUAGE" : "LANGUAGE=" + languages) +
                               " LANG=" + locale + ".UTF-8");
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

TEST_F(MenuTitleRuns, EveryLanguagesDeviceSeesItsOwnTitleAndCaptions) {
    const Bounds2D english = titleBounds("en");
    Outcome outcome;
    AppCopy copy;
    const Shot en = run(copy, "en_US", outcome);
    ASSERT_FALSE(en.pixels.empty());
    for (const std::string locale : {"ar_EG", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "pl_PL",
                                     "pt_BR", "ru_RU", "uk_UA", "zh_CN"}) {
        SCOPED_TRACE(locale);
        const Shot shot = run(copy, locale, outcome);
        ASSERT_FALSE(shot.pixels.empty());
        EXPECT_EQ(outcome.err.find("Load Error text"), std::string::npos) << outcome.err;
        long titleDiffers = 0, restDiffers = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool differs = shot.at(x, y) != en.at(x, y);
                if (within(english, x, y, 0))
                    titleDiffers += differs;
                else if (!within(english, x, y, 2))
                    restDiffers += differs;
            }
        EXPECT_GT(titleDiffers, 1000) << "its own title";
        // The main screen's one caption: Parents is Parents in French too.
        if (locale != "fr_FR") {
            EXPECT_GT(restDiffers, 100) << "its own captions";
        }
    }
}

TEST_F(MenuTitleRuns, WithoutGermanADeviceAskingForGermanThenRussianSeesRussian) {
    Outcome outcome;
    AppCopy copy;
    const Shot ru = run(copy, "ru_RU", outcome);
    const Shot de = run(copy, "en_US", outcome, "de:ru");
    std::filesystem::remove_all(copy.catalogs() / "de");
    const Shot withoutGerman = run(copy, "en_US", outcome, "de:ru");
    EXPECT_NE(outcome.err.find("language: ru (the device asks for de:ru:en_US.UTF-8"),
              std::string::npos)
        << outcome.err;
    ASSERT_FALSE(ru.pixels.empty() || de.pixels.empty() || withoutGerman.pixels.empty());
    EXPECT_NE(de.pixels, ru.pixels) << "German where the build has it";
    EXPECT_EQ(withoutGerman.pixels, ru.pixels);
}
