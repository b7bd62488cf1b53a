// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuButton.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"

using namespace menu_test;

namespace {

// Checks how a MenuButton answers presses, releases and the hiding of its screen. The fixture puts
// play on the main screen, centred at kOn, and back on the inactive parents' screen, with a
// navigation that starts at main. Pointer frames go in through menus.mouse(), and the results are
// read from the click count, held() and the button's animator; kOff lies well outside play's
// 100-unit square.
constexpr Vec2 kOn{100, 100}, kOff{500, 800};

class MenuButtonTest : public ::testing::Test {
protected:
    MenuButtonTest()
        : main(menus.screen("Main")),
          parents(menus.screen("Parents", {.active = false})),
          play(menus.button(main, "Play", kOn)),
          back(menus.button(parents, "Back", {300, 300})),
          navigation(menus.navigation(&main)) {
        play.addClickHandler([this] { ++clicks; });
        // Ten frames of 0.02 s make 0.2 s, enough for the 0.1 s intro to end, so each test starts
        // from the rest state.
        menus.frames(10);
    }
    const Animator& animator() const { return animatorOf(play); }
    bool looksDown() const { return animator().stateName() == "Down"; }

    Menus menus;
    GameObject& main;
    GameObject& parents;
    MenuButton& play;
    MenuButton& back;
    MenuNavigation& navigation;
    int clicks = 0;
};

}  // namespace

TEST_F(MenuButtonTest, OnTheScreenInFrontAPressLooksDownAndAReleaseClicks) {
    menus.mouse(kOn, true);
    menus.frames(1);
    EXPECT_TRUE(play.held());
    EXPECT_TRUE(looksDown());
    EXPECT_TRUE(animator().boolValue("isUp"));
    EXPECT_FALSE(animator().boolValue("isDown"));

    // The button is still pressed while the pointer is away, so coming back to it and releasing
    // there counts as a click.
    menus.mouse(kOff);
    EXPECT_TRUE(animator().boolValue("isDown")) << "leaving while pressed looks up";
    menus.mouse(kOn);
    EXPECT_TRUE(animator().boolValue("isUp")) << "coming back looks down again";

    menus.mouse(kOn, false, true);
    menus.frames(1);
    EXPECT_FALSE(play.held());
    EXPECT_EQ(animator().stateName(), "Up");
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuButtonTest, ButtonsOffTheScreenInFrontOrUnderNoCanvasNeverReact) {
    // Behind a screen that lets the pointer through, still visible.
    navigation.goToMenu(&parents);
    main.setActive(true);
    menus.click(kOn);
    menus.frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(play.held());
    EXPECT_EQ(animator().stateName(), "Normal") << "no press look";

    Menus bare;
    GameObject& loose = bare.scene.createObject("Loose");
    // Loose hangs below no canvas. The navigation does have it in front, yet the button finds no
    // screen of its own and so never counts as in front.
    MenuButton& orphan = bare.button(loose, "Orphan", kOn);
    bare.navigation(&loose);
    EXPECT_EQ(MenuButton::parentCanvas(&loose), nullptr);
    EXPECT_FALSE(orphan.screenInFront());

    Menus withoutNavigation;
    // Here the root's canvas is found, but with no navigation there is no screen in front to
    // compare it with.
    MenuButton& lone = withoutNavigation.button(withoutNavigation.root, "Lone", kOn);
    EXPECT_FALSE(lone.screenInFront());
}

TEST_F(MenuButtonTest, APressEndsWhenItsScreenHidesAndOnEveryPointerUp) {
    menus.mouse(kOn, true);
    // The press has to end inside this call, as no frame runs before the checks.
    navigation.goToMenu(&parents);
    EXPECT_FALSE(play.held()) << "its screen hides";
    EXPECT_TRUE(animator().boolValue("isDown")) << "with the release's look";
    // With main in front again the release falls on a button that could react, so a count of 0
    // shows that the press itself was forgotten.
    navigation.goBack();
    menus.mouse(kOn, false, true);
    menus.frames(10);
    EXPECT_EQ(clicks, 0) << "the press ended with the hide: its release does not click";

    menus.mouse(kOn, true);
    EXPECT_TRUE(play.held());
    // The fixture's navigation reference is dead from here on and must not be used again in this
    // test.
    menus.scene.destroy(navigation);
    menus.frames(1);
    menus.mouse(kOn, false, true);
    EXPECT_FALSE(play.held()) << "released with no screen in front";
    EXPECT_TRUE(animator().boolValue("isDown"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(MenuButtonTest, TheNormalLookChoosesTheStartStateAndWhetherTheIntroReplays) {
    struct Case {
        const char* normal;
        bool isButtonAnim, isButtonNormal;
        const char* shown;   // after its screen shows again
        const char* hidden;  // after its screen hides
    };
    // Only a button whose normal look is the intro goes to "Normal" when it hides and replays the
    // intro when it shows. The other two stay in "Up" both times, as isButtonAnim is set for them.
    const Case cases[] = {
        {"ButtonStartAnim", false, true, "ButtonStartAnim", "Normal"},
        {"Normal", true, false, "Up", "Up"},
        {"Up", true, true, "Up", "Up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        Menus m;
        GameObject& screen = m.screen("Main");
        MenuButton& b = m.button(screen, "B", kOn, c.normal);
        MenuNavigation& nav = m.navigation(&screen);
        m.frames(1);
        EXPECT_EQ(animatorOf(b).stateName(), c.normal);
        EXPECT_EQ(animatorOf(b).boolValue("isButtonAnim"), c.isButtonAnim);
        EXPECT_EQ(animatorOf(b).boolValue("isButtonNormal"), c.isButtonNormal);

        // The click leaves the animator in "Up", so a change made by hiding or showing the buttons
        // can be seen.
        m.click(kOn);
        m.frames(1);
        nav.setButtonsActive(screen, false);
        EXPECT_EQ(animatorOf(b).stateName(), c.hidden);
        nav.setButtonsActive(screen, true);
        EXPECT_EQ(animatorOf(b).stateName(), c.shown);
    }
}
