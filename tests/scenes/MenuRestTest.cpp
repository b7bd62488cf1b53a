// SPDX-License-Identifier: GPL-3.0-or-later
// The menu at rest: left alone, the Play button stops breathing, nothing is
// presented and the scene waits for input; the first input ends the rest.

#include "scenes/MenuRest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiRect.h"
#include "support/MouseFrames.h"

using namespace menu_scene_test;

namespace {

// Frames until the menu rests and the scene waits; false after a minute.
bool restUntilIdle(Menu& menu) {
    for (int i = 0; i < 3600; ++i) {
        menu.frames(1);
        if (menu.built.rest->isResting() && menu.scene.isIdle()) return true;
    }
    return false;
}

const Animator& playAnimator(const Menu& menu) {
    return *menu.built.play->gameObject().getComponent<Animator>();
}

Vec2 playScale(const Menu& menu) {
    return menu.built.play->gameObject().getComponent<UiRect>()->scale();
}

}  // namespace

TEST(MenuRest, LeftAloneTheMenuHoldsStillAndPresentsNothing) {
    Menu menu(1280, 720);
    // It breathes at first: the scene never waits.
    for (int i = 0; i < 240; ++i) {
        menu.frames(1);
        EXPECT_FALSE(menu.scene.isIdle()) << i;
    }
    ASSERT_TRUE(restUntilIdle(menu));
    EXPECT_GE(menu.scene.clocks().realtime, 5.0);
    EXPECT_LT(menu.scene.clocks().realtime, 7.0);
    EXPECT_EQ(playScale(menu), (Vec2{1, 1}));

    const std::uint64_t presented = menu.graphics().presentedFrames();
    for (int i = 0; i < 600; ++i) {  // ten seconds
        menu.frames(1);
        EXPECT_TRUE(menu.scene.isIdle()) << i;
    }
    EXPECT_EQ(menu.graphics().presentedFrames(), presented);
    EXPECT_EQ(playScale(menu), (Vec2{1, 1}));
}

TEST(MenuRest, TheFirstInputBringsTheBreathingBackAtOnce) {
    Menu menu(1280, 720);
    Input& input = menu.scene.service<Input>();
    // Away from every button of the main screen.
    const Vec2 empty{60, 360};
    struct Case {
        const char* what;
        std::function<void()> input;
    };
    const std::vector<Case> cases{
        {"a tap on the background", [&] { mouseFrame(menu.scene, input, 1.0f / 60, empty, true); }},
        {"a move of the pointer",
         [&] {
             mouseFrame(menu.scene, input, 1.0f / 60, empty + Vec2{40, 0});
         }},
        {"a key",
         [&] {
             input.next().keysDown[static_cast<std::size_t>(Key::Space)] = true;
             menu.frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(restUntilIdle(menu));
        c.input();
        mouseFrame(menu.scene, input, 1.0f / 60, input.frame().mousePosition, false, true);
        EXPECT_FALSE(menu.built.rest->isResting());
        EXPECT_FALSE(menu.scene.isIdle());
        EXPECT_EQ(playAnimator(menu).stateName(), "BreatheWide");
        const std::uint64_t presented = menu.graphics().presentedFrames();
        menu.frames(10);
        EXPECT_NE(playScale(menu), (Vec2{1, 1}));
        EXPECT_GE(menu.graphics().presentedFrames(), presented + 10);
    }
    EXPECT_EQ(menu.plays, 0);
}
