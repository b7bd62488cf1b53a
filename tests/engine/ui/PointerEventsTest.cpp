// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using fixture::EventLog;
using fixture::UiScene;
using Log = std::vector<std::string>;

namespace {

// A 100 x 100 button "b" in the middle of a 600 x 900 screen, logging its events.
class PointerEvents : public ::testing::Test {
protected:
    PointerEvents() : button(ui.image("b", {.size = {100, 100}})) {
        button.addComponent<EventLog>(log);
    }

    // The button spans x 250..350 and y 400..500, so kOn is its centre and kOff lies outside it.
    static constexpr Vec2 kOn{300, 450}, kOff{100, 100};
    UiScene ui;
    Log log;
    GameObject& button;
};

}  // namespace

TEST_F(PointerEvents, APressReleasedOverTheButtonClicksIt) {
    // Hovering first shows that enter comes with the pointer, not the press, and is not repeated
    // by the click.
    ui.mouse(kOn);
    ui.click(kOn);
    EXPECT_EQ(log, (Log{"b enter", "b down", "b up", "b click"}));
    ui.mouse(kOff);
    EXPECT_EQ(log.back(), "b exit");
}

TEST_F(PointerEvents, APressMovedOffAndBackStillClicksOneMovedOffDoesNot) {
    ui.mouse(kOn, true);
    ui.mouse(kOff);
    ui.mouse(kOn);
    ui.mouse(kOn, false, true);
    // The button stays the pressed object while the pointer is away, so coming back before the
    // release still counts as a click.
    EXPECT_EQ(log, (Log{"b enter", "b down", "b exit", "b enter", "b up", "b click"}));

    log.clear();
    ui.mouse(kOn, true);
    ui.mouse(kOff, false, true);
    EXPECT_EQ(log, (Log{"b down", "b exit", "b up"})) << "up goes to the pressed object, no click";
}

TEST_F(PointerEvents, APressThatBeganElsewhereNeitherPressesNorClicks) {
    ui.mouse(kOff, true);
    // The button is held while it arrives here. The pointer enters, but a press belongs to
    // whatever was under it when it began.
    ui.mouse(kOn);
    ui.mouse(kOn, false, true);
    EXPECT_EQ(log, (Log{"b enter"}));
}

TEST_F(PointerEvents, TheFrontMostGraphicTakesThePointerAndCaptionsPassItToTheirButton) {
    // A child of the button with no handlers of its own: it takes the pointer, and the events go
    // up to the nearest parent that handles them.
    ui.image("caption", {.size = {50, 20}}, &button);
    ui.click(kOn);
    EXPECT_EQ(log, (Log{"b enter", "b down", "b up", "b click"})) << "through the caption";
    EXPECT_EQ(ui.ui.handlerAt(kOn), &button);

    // A panel drawn in front covers the button: the press is taken but reaches no one.
    log.clear();
    // Drawn later, so it lies in front. It has no parent with handlers, which is why the pointer
    // counts as taken while handlerAt gives null.
    ui.image("panel", UiRectDef::stretch());
    ui.click(kOn);
    EXPECT_EQ(log, (Log{"b exit"}));
    EXPECT_TRUE(ui.ui.takesPointerAt(kOn));
    EXPECT_EQ(ui.ui.handlerAt(kOn), nullptr);
}

TEST_F(PointerEvents, GraphicsThatDoNotTakeThePointerOrCannotBeSeenLetItThrough) {
    GameObject& glass = ui.image("glass", UiRectDef::stretch());
    glass.getComponent<UiImage>()->setRaycastTarget(false);
    GameObject& faded = ui.image("faded", UiRectDef::stretch());
    faded.getComponent<UiRect>()->setOpacity(0);
    // Both sheets lie in front of the button and cover the screen, yet neither may block the
    // click.
    ui.click(kOn);
    EXPECT_EQ(log, (Log{"b enter", "b down", "b up", "b click"}));
}

TEST_F(PointerEvents, PressesOnTheUiAreHiddenFromTheWorldOthersAreNot) {
    ui.mouse(kOn, true);
    EXPECT_TRUE(ui.input.mouseClaimed());
    EXPECT_FALSE(Input::getMouseButtonDown());
    ui.mouse(kOn);
    EXPECT_FALSE(Input::getMouseButton());
    // The release belongs to the same claimed press, so the world must not see an up without its
    // down.
    ui.mouse(kOn, false, true);
    EXPECT_FALSE(Input::getMouseButtonUp());
    ui.mouse(kOff);
    EXPECT_FALSE(ui.input.mouseClaimed());

    ui.mouse(kOff, true);
    EXPECT_TRUE(Input::getMouseButtonDown()) << "a press off the UI reaches the world";
    // The claim is settled where the press begins: this release is over the button, yet the world
    // still gets it.
    ui.mouse(kOn, false, true);
    EXPECT_TRUE(Input::getMouseButtonUp());
}

TEST_F(PointerEvents, FingersAreSeparatePointersAndACancelledTouchDoesNotClick) {
    ui.input.setDevice(DeviceType::Handheld);
    // The input of the coming frame, edited in place between frames; a touch keeps its finger id
    // while its phase changes.
    InputFrame& next = ui.input.next();
    next.touches = {{1, kOn, TouchPhase::Began}, {2, kOff, TouchPhase::Began}};
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(log, (Log{"b enter", "b down"}));
    ASSERT_EQ(Input::touchCount(), 1) << "the finger on the button is hidden from the world";
    EXPECT_EQ(Input::getTouch(0).fingerId, 2);

    next.touches[0].phase = TouchPhase::Ended;
    ui.scene.frame(UiScene::kFrame);
    // Unlike a mouse, a lifted finger no longer hovers anywhere, so exit follows straight after
    // the click.
    EXPECT_EQ(log, (Log{"b enter", "b down", "b up", "b click", "b exit"}));

    log.clear();
    next.touches.push_back({3, kOn, TouchPhase::Began});
    ui.scene.frame(UiScene::kFrame);
    // back() is the third finger, added last. The cancelled touch still gets up and exit, so the
    // press is closed, but no click.
    next.touches.back().phase = TouchPhase::Cancelled;
    ui.scene.frame(UiScene::kFrame);
    EXPECT_EQ(log, (Log{"b enter", "b down", "b up", "b exit"}));
}

TEST_F(PointerEvents, AButtonHiddenOrDestroyedDuringAPressGetsNothingMore) {
    ui.mouse(kOn, true);
    // Hidden in the middle of a press: neither up, click nor exit may follow.
    button.setActive(false);
    ui.mouse(kOn, false, true);
    EXPECT_EQ(log, (Log{"b enter", "b down"}));

    button.setActive(true);
    // Takes the pointer off the button, so that the next press starts with a fresh enter.
    ui.mouse(kOff);
    log.clear();
    ui.mouse(kOn, true);
    // The press still refers to the button here, so the release and the move after it must not
    // reach the destroyed object.
    ui.scene.destroy(button);
    ui.mouse(kOn, false, true);
    ui.mouse(kOff);
    EXPECT_EQ(log, (Log{"b enter", "b down"}));
}
