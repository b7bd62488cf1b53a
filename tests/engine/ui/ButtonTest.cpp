// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Animator.h"

using namespace engine;
using fixture::UiScene;

namespace {

// A state for each look of a button, each showing itself by its scale.
std::shared_ptr<const AnimatorController> looks() {
    auto look = [](const char* name, float scale) {
        return AnimatorState{.name = name, .to = {.scale = Vec2{scale, scale}}};
    };
    // The four scales all differ, so reading scale().x tells which state was played last.
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {look("Normal", 1), look("Highlighted", 1.1f),
                                      look("Pressed", 0.9f), look("Disabled", 0.5f)}});
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest()
        : object(ui.image("button", {.size = {100, 100}})),
          button(object.addComponent<Button>()),
          rect(*object.getComponent<UiRect>()) {
        // Added after the Button, so the button has to cope with an animator that did not exist
        // when it was constructed.
        object.addComponent<Animator>(looks());
    }

    // The button covers x 250..350 and y 400..500 of the 600 x 900 screen: kOn is its centre, kOff
    // is well outside.
    static constexpr Vec2 kOn{300, 450}, kOff{10, 10};
    UiScene ui;
    GameObject& object;
    Button& button;
    UiRect& rect;
};

}  // namespace

TEST_F(ButtonTest, ClicksRunTheHandlersInOrderWhileInteractable) {
    std::vector<int> calls;
    button.addClickHandler([&] { calls.push_back(1); });
    const int second = button.addClickHandler([&] { calls.push_back(2); });
    ui.click(kOn);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    button.removeClickHandler(second);
    // The click that follows must run no handler; the handlers stay registered and work again once
    // the button is interactable.
    button.setInteractable(false);
    ui.click(kOn);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    button.setInteractable(true);
    ui.click(kOn);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

// A click runs the handlers there were when it began, less those removed by
// an earlier handler of the same click.
TEST_F(ButtonTest, HandlersChangedDuringAClick) {
    std::vector<int> calls;
    // Captured by reference, because the first handler is added before the second one's id is
    // known.
    int second = 0;
    button.addClickHandler([&] {
        calls.push_back(1);
        button.removeClickHandler(second);
        // Must wait for a later click, or 3 would show up in calls.
        button.addClickHandler([&] { calls.push_back(3); });
    });
    second = button.addClickHandler([&] { calls.push_back(2); });
    ui.click(kOn);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(ButtonTest, ItsLooksFollowThePointer) {
    // Each pointer change is followed by another frame at the same place before the scale is read,
    // so that the animator has a frame to show the new look.
    ui.mouse(kOn);
    ui.mouse(kOn);
    EXPECT_EQ(rect.scale().x, 1.1f);
    ui.mouse(kOn, true);
    ui.mouse(kOn);
    EXPECT_EQ(rect.scale().x, 0.9f);
    EXPECT_TRUE(button.pressed());
    ui.mouse(kOn, false, true);
    ui.mouse(kOff);
    ui.mouse(kOff);
    EXPECT_EQ(rect.scale().x, 1);
    // Disabled is a look of its own and replaces Normal without the pointer moving.
    button.setInteractable(false);
    ui.mouse(kOff);
    EXPECT_EQ(rect.scale().x, 0.5f);
}

TEST_F(ButtonTest, HidingTheButtonEndsItsPressAndItsPressedLooks) {
    ui.mouse(kOn, true);
    EXPECT_TRUE(button.pressed());
    ui.mouse(kOn);
    EXPECT_EQ(rect.scale().x, 0.9f);
    // Checked without a frame in between: hiding ends the press at once, though no release ever
    // arrived.
    object.setActive(false);
    EXPECT_FALSE(button.pressed());
    EXPECT_FALSE(button.highlighted());
    object.setActive(true);
    // The look returns to Normal after showing again; a press cut off by hiding must not leave the
    // button at 0.9.
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(rect.scale().x, 1);
}
