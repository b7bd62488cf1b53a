// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuNavigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Log.h"

using namespace menu_test;

namespace {

// Checks the MenuNavigation history, which goToMenu() extends and goBack() shortens, and what
// opening and hiding do to the screens. screensOf() turns the history into plain pointers, bottom
// first, so a whole path can be compared at once. frontLines() gives the same story as the log
// tells it. The later tests step frames to watch a hidden screen go inactive.
std::vector<GameObject*> screensOf(const MenuNavigation& navigation) {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& s : navigation.history()) out.push_back(s.get());
    return out;
}

// Returns the lines in log order and does not empty the log, so a test has to call Log::clear()
// after its own setup to count only what follows.
std::vector<std::string> frontLines() {
    std::vector<std::string> out;
    for (const Log::Line& l : Log::lines())
        if (l.text.starts_with("menu: front ")) out.push_back(l.text);
    return out;
}

}  // namespace

TEST(MenuNavigation, OpensAndGoesBackThroughItsHistory) {
    Menus menus;
    GameObject& main = menus.screen("Main");
    GameObject& parents = menus.screen("Parents", {.active = false});
    GameObject& lock = menus.screen("Lock", {.active = false});
    MenuNavigation& navigation = menus.navigation(&main);
    EXPECT_EQ(menus.scene.findService<MenuNavigation>(), &navigation);
    Log::clear();

    // With a single entry left, going back changes nothing and logs nothing.
    navigation.goBack();
    EXPECT_EQ(screensOf(navigation), (std::vector<GameObject*>{&main}))
        << "the initial screen is never popped";
    EXPECT_TRUE(main.getComponent<Animator>()->boolValue("isShown")) << "nothing hides";
    EXPECT_TRUE(frontLines().empty());

    navigation.goToMenu(&parents);
    // Opening the screen already in front, or null, adds no entry.
    navigation.goToMenu(&parents);
    navigation.goToMenu(nullptr);
    EXPECT_EQ(screensOf(navigation), (std::vector<GameObject*>{&main, &parents}));

    navigation.goToMenu(&lock);
    // Main is already at the bottom, but it is pushed a second time instead of the history being
    // cut down to it. That is why the next goBack() uncovers Lock.
    navigation.goToMenu(&main);
    EXPECT_EQ(screensOf(navigation), (std::vector<GameObject*>{&main, &parents, &lock, &main}))
        << "a screen lower in the history is opened again on top";
    navigation.goBack();
    EXPECT_EQ(navigation.front(), &lock);
    // Four lines for four real changes: the refused goBack(), the repeated screen and the null
    // left none, while a goBack() that works logs the screen it uncovers.
    EXPECT_EQ(frontLines(), (std::vector<std::string>{"menu: front Parents", "menu: front Lock",
                                                      "menu: front Main", "menu: front Lock"}));
}

TEST(MenuNavigation, WithoutAnInitialScreenTheHistoryStartsEmpty) {
    Menus menus;
    GameObject& parents = menus.screen("Parents", {.active = false});
    MenuNavigation& navigation = menus.navigation(nullptr);
    EXPECT_TRUE(navigation.history().empty());
    EXPECT_EQ(navigation.front(), nullptr);
    // The first screen opened becomes the bottom of the history.
    navigation.goToMenu(&parents);
    EXPECT_EQ(screensOf(navigation), (std::vector<GameObject*>{&parents}));
}

TEST(MenuNavigation, OpeningAnInactiveScreenActivatesItBeforeItsButtonsAreTold) {
    Menus menus;
    GameObject& main = menus.screen("Main");
    GameObject& parents = menus.screen("Parents", {.active = false});
    MenuButton& back = menus.button(parents, "Back", {100, 100});
    MenuNavigation& navigation = menus.navigation(&main);
    menus.frames(1);

    // No frame follows, so everything checked below has to happen within the call.
    navigation.goToMenu(&parents);
    EXPECT_TRUE(parents.activeSelf());
    EXPECT_EQ(animatorOf(back).stateName(), "ButtonStartAnim") << "its intro plays";
    EXPECT_TRUE(parents.getComponent<Canvas>()->overrideSorting());
    EXPECT_TRUE(parents.getComponent<Animator>()->boolValue("isShown"));
    EXPECT_FALSE(main.getComponent<Animator>()->boolValue("isShown"));
}

TEST(MenuNavigation, AHiddenScreenGoesInactiveWhenItsHideEndsAtOnceWithoutAnAnimator) {
    Menus menus;
    GameObject& main = menus.screen("Main");
    GameObject& parents = menus.screen("Parents", {.active = false});
    GameObject& plain =
        menus.screen("Plain", {.animator = false, .canvas = false, .active = false});
    MenuNavigation& navigation = menus.navigation(&main);
    // 0.2 s lets main's 0.1 s fade-in finish, so the times below start from a screen fully shown.
    menus.frames(10);

    navigation.goToMenu(&parents);
    // Three frames are 0.06 s of the 0.1 s fade; three more make 0.12 s, just past its end.
    menus.frames(3);
    EXPECT_TRUE(main.activeSelf()) << "still fading out";
    EXPECT_EQ(main.getComponent<Animator>()->stateName(), "Hidden");
    menus.frames(3);
    EXPECT_FALSE(main.activeSelf());
    EXPECT_TRUE(parents.activeSelf());
    navigation.animate(&main, false);
    menus.frames(10);
    EXPECT_FALSE(main.activeSelf()) << "hidden again, it stays out of the way";

    // Going back starts to hide parents, and 0.04 s later it is opened again. The hide under way
    // has to be dropped, or parents would go inactive during the ten frames that follow.
    navigation.goBack();
    menus.frames(2);
    navigation.goToMenu(&parents);
    menus.frames(10);
    EXPECT_TRUE(parents.activeSelf()) << "shown again before its hide ended";

    // Plain has neither animator nor canvas, so there is no fade to wait for and it goes inactive
    // within goBack().
    navigation.goToMenu(&plain);
    EXPECT_TRUE(plain.activeSelf()) << "shown without an animation";
    navigation.goBack();
    EXPECT_FALSE(plain.activeSelf()) << "hidden at once";
}
