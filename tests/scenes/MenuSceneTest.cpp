#include "scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "engine/ui/UiText.h"
#include "scenes/MenuControls.h"
#include "shell/LocalizedText.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"

using namespace menu_scene_test;

TEST(MenuScene, EveryButtonOfEveryScreenLiesInsideTheScreen) {
    for (const auto& [width, height] : {std::pair{600, 900}, {1280, 720}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        ASSERT_TRUE(menu.built.navigation);
        menu.frames(40);
        auto expectInside = [&](GameObject& screen) {
            ASSERT_EQ(menu.front(), &screen);
            const auto buttons = screen.getComponentsInChildren<MenuButton>();
            EXPECT_GE(buttons.size(), 2u);
            for (const MenuButton* b : buttons) {
                SCOPED_TRACE(screen.name() + "/" + b->gameObject().name());
                const auto r = menu.rectOf(b->gameObject());
                ASSERT_TRUE(r);
                EXPECT_GE(r->min.x, 0);
                EXPECT_GE(r->min.y, 0);
                EXPECT_LE(r->max.x, static_cast<float>(width));
                EXPECT_LE(r->max.y, static_cast<float>(height));
            }
        };
        expectInside(*menu.built.mainScreen);
        menu.tap(*menu.built.parents);
        expectInside(*menu.built.parentsScreen);
        menu.tap(*menu.built.rate);
        expectInside(*menu.built.lockScreen);
    }
}

TEST(MenuScene, TheButtonsLeadFromScreenToScreenAndHiddenScreensStepAside) {
    Menu menu(1280, 720);
    ASSERT_TRUE(menu.built.navigation);
    MenuScene& m = menu.built;
    menu.frames(40);
    menu.tap(*m.play);
    EXPECT_EQ(menu.front(), m.mainScreen) << "Play is the app's to follow";
    EXPECT_EQ(menu.plays, 1);

    menu.tap(*m.parents);
    EXPECT_EQ(menu.front(), m.parentsScreen);
    EXPECT_FALSE(m.mainScreen->activeSelf()) << "the main screen is hidden away";
    menu.tap(*m.rate);
    EXPECT_EQ(menu.front(), m.lockScreen);
    EXPECT_TRUE(m.question->isActiveAndEnabled());
    menu.tap(*m.lockBack);
    EXPECT_EQ(menu.front(), m.parentsScreen);
    EXPECT_FALSE(m.lockScreen->activeSelf());
    menu.tap(*m.parentsBack);
    EXPECT_EQ(menu.front(), m.mainScreen);
    EXPECT_EQ(m.navigation->history().size(), 1u);
}

TEST(MenuScene, TheMainScreenDrawsTheToysNameInItsCaption) {
    Menu menu(1280, 720);
    ASSERT_TRUE(menu.built.navigation);
    menu.frames(40);
    GameObject* title = menu.scene.find("Title");
    ASSERT_TRUE(title);
    const auto rect = menu.rectOf(*title);
    ASSERT_TRUE(rect);
    // The caption is white on the sky: count its pixels in the caption's rectangle.
    auto whitePixels = [&] {
        const OffscreenBackend& screen = menu.draw();
        int white = 0;
        for (int y = static_cast<int>(rect->min.y); y < static_cast<int>(rect->max.y); ++y)
            for (int x = static_cast<int>(rect->min.x); x < static_cast<int>(rect->max.x); ++x) {
                const Color32 p = screen.pixel(x, 719 - y);
                white += p.r > 245 && p.g > 245 && p.b > 245;
            }
        return white;
    };
    const Vec2 size = rect->size();
    EXPECT_GT(whitePixels(), static_cast<int>(size.x * size.y / 40));
    title->getComponent<UiText>()->setText("");
    EXPECT_EQ(whitePixels(), 0) << "nothing else in the caption's place is white";
}

TEST(MenuScene, TheParentsScreenSaysInOneLineHowAGrownUpLeaves) {
    for (const auto& [width, height] : {std::pair{600, 900}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        menu.frames(40);
        menu.tap(*menu.built.parents);
        GameObject* leave = nullptr;
        for (LocalizedText* t : menu.built.parentsScreen->getComponentsInChildren<LocalizedText>())
            if (t->gameObject().name() == "Leave") leave = &t->gameObject();
        ASSERT_NE(leave, nullptr);
        const auto rect = menu.rectOf(*leave);
        ASSERT_TRUE(rect);
        const auto& text = *leave->getComponent<UiText>();
        const auto& words = *leave->getComponent<LocalizedText>();
        const float pixelSize = text.fontSize() * rect->size().x / 880;
        const auto font = menu.scene.service<UiSystem>().defaultFont();
        const int oneLine = font->render("Hold", {.pixelSize = pixelSize})->height();
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
            const std::string said = words.textFor(language);
            EXPECT_NE(said.find("Ctrl+Q"), std::string::npos) << said;
            const auto set =
                font->render(said, {.pixelSize = pixelSize, .wrapWidth = rect->size().x});
            EXPECT_LT(set->height(), oneLine * 3 / 2) << said;
        }
    }
}
