// SPDX-License-Identifier: GPL-3.0-or-later
// The way out of the toy: which input frames hold it, how the hold grows and
// starts again, and the black cover over the real play scene while it is held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ExitGesture.h"
#include "effects/ScreenCover.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "play/PlaySceneFixture.h"

using engine::InputFrame;
using engine::Key;
using engine::TouchPhase;

namespace {

constexpr engine::Vec2 kScreen{1280, 720};  // corner squares of 0.12 × 720 = 86.4 pixels

InputFrame keys(std::initializer_list<Key> keys) {
    InputFrame f;
    for (Key k : keys) f.setKey(k, true);
    return f;
}

// Fingers get the ids 1, 2, 3 … in the order of the points and all share one phase. A case that
// needs mixed phases changes the frame afterwards, as `lifting` does.
InputFrame touches(std::initializer_list<engine::Vec2> points,
                   TouchPhase phase = TouchPhase::Stationary) {
    InputFrame f;
    int id = 0;
    for (engine::Vec2 p : points) f.touches.push_back({++id, p, phase});
    return f;
}

struct HeldCase {
    const char* name;
    InputFrame frame;
    bool held;
};

}  // namespace

TEST(ExitGesture, OnlyCtrlAndQOrOneFingerOnEachTopCornerHoldIt) {
    // y grows upwards: 710 is 10 pixels below the top edge of the 720 pixel high screen, and 10 is
    // near the bottom.
    const engine::Vec2 topLeft{10, 710}, topRight{1270, 700}, bottomLeft{10, 10}, middle{640, 360};
    InputFrame lifting = touches({topLeft, topRight});
    lifting.touches[1].phase = TouchPhase::Ended;
    InputFrame withMouse = keys({Key::LeftCtrl, Key::Q});
    withMouse.mouseHeld = true;
    // The edge case lies 86 pixels from both sides of each corner (720 - 634 and 1280 - 1194),
    // just inside 86.4; 88 is just outside. Extra keys or fingers spoil the hold, while the mouse
    // button does not.
    const std::vector<HeldCase> cases = {
        {"left ctrl and q", keys({Key::LeftCtrl, Key::Q}), true},
        {"right ctrl and q", keys({Key::RightCtrl, Key::Q}), true},
        {"both ctrls and q", keys({Key::LeftCtrl, Key::RightCtrl, Key::Q}), true},
        {"with the mouse button", withMouse, true},
        {"q alone", keys({Key::Q}), false},
        {"ctrl alone", keys({Key::LeftCtrl}), false},
        {"and an arrow", keys({Key::LeftCtrl, Key::Q, Key::Left}), false},
        {"and another key", keys({Key::LeftCtrl, Key::Q, Key::Other}), false},
        {"alt and f4", keys({Key::LeftAlt, Key::F4}), false},
        {"both top corners", touches({topLeft, topRight}), true},
        {"both top corners, just down", touches({topRight, topLeft}, TouchPhase::Began), true},
        {"corner edges", touches({{86, 634}, {1194, 634}}), true},
        {"just outside a corner", touches({{88, 710}, topRight}), false},
        {"one top corner", touches({topLeft}), false},
        {"two fingers on one corner", touches({topLeft, {20, 700}}), false},
        {"a bottom corner", touches({bottomLeft, topRight}), false},
        {"a third finger", touches({topLeft, topRight, middle}), false},
        {"a finger lifting", lifting, false},
        {"nothing", InputFrame{}, false},
    };
    // One const gesture serves all the cases, because isHeld() judges a single frame and leaves
    // the progress alone.
    const ExitGesture gesture;
    for (const HeldCase& c : cases) EXPECT_EQ(gesture.isHeld(c.frame, kScreen), c.held) << c.name;
    // On a portrait screen the corners are measured on its width.
    EXPECT_TRUE(gesture.isHeld(touches({{50, 1230}, {670, 1230}}), {720, 1280}));
    // The left finger is now 1280 - 1100 = 180 pixels below the top, well outside the 86.4 pixel
    // corner; before, it was 50.
    EXPECT_FALSE(gesture.isHeld(touches({{50, 1100}, {670, 1230}}), {720, 1280}));
}

TEST(ExitGesture, CompletesAfterThreeSecondsHeldAndStartsAgainWhenLetGo) {
    ExitGesture gesture;
    const InputFrame held = keys({Key::LeftCtrl, Key::Q});
    for (int i = 0; i < 170; ++i) gesture.advance(held, kScreen, 1.0f / 60);
    // 170 sixtieths of a second out of three seconds, about 0.944. The tolerance takes up the
    // rounding of the added steps.
    EXPECT_NEAR(gesture.progress(), 170.0f / 180, 1e-4f);
    // Let go for one frame: everything held so far is lost.
    EXPECT_EQ(gesture.advance(InputFrame{}, kScreen, 1.0f / 60), 0.0f);
    // 179 frames are one short. Had any of the earlier 170 been kept, the gesture would be
    // complete here.
    for (int i = 0; i < 179; ++i) gesture.advance(held, kScreen, 1.0f / 60);
    EXPECT_FALSE(gesture.complete());
    // Exactly 1, not nearly: the rounding of 180 added steps must not leave the hold short or push
    // it a frame later.
    EXPECT_EQ(gesture.advance(held, kScreen, 1.0f / 60), 1.0f);
    EXPECT_TRUE(gesture.complete());
    gesture.advance(InputFrame{}, kScreen, 1.0f / 60);
    // Completion stays once reached; letting go afterwards does not undo it. Only restart() clears
    // it, as the next test shows.
    EXPECT_TRUE(gesture.complete());
}

TEST(ExitGesture, ARestartedGestureWaitsForTheHandsToLetGoBeforeTheNextHoldCounts) {
    ExitGesture gesture;
    const InputFrame held = keys({Key::LeftCtrl, Key::Q});
    for (int i = 0; i < 180; ++i) gesture.advance(held, kScreen, 1.0f / 60);
    ASSERT_TRUE(gesture.complete());
    gesture.restart();
    EXPECT_FALSE(gesture.complete());
    // Still held after the scene it left is gone: no new hold grows from it.
    for (int i = 0; i < 400; ++i) gesture.advance(held, kScreen, 1.0f / 60);
    EXPECT_FALSE(gesture.complete());
    EXPECT_EQ(gesture.progress(), 0.0f);
    // One frame without the keys ends the waiting, and the new hold then needs its full 180
    // frames.
    gesture.advance(InputFrame{}, kScreen, 1.0f / 60);
    for (int i = 0; i < 179; ++i) gesture.advance(held, kScreen, 1.0f / 60);
    EXPECT_FALSE(gesture.complete());
    gesture.advance(held, kScreen, 1.0f / 60);
    EXPECT_TRUE(gesture.complete());
}

namespace {

// Puts the cover component into the real play scene, where it shares the one ScreenCover with the
// scene's start fade.
class ExitGestureCoverTest : public PlaySceneTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the gesture joins a scene that is already prepared.
        PlaySceneTest::SetUp();
        exit = &scene.createObject("ExitGesture").addComponent<ExitGestureCover>();
    }
    void hold(bool held) {
        next().setKey(Key::LeftCtrl, held);
        next().setKey(Key::Q, held);
    }
    float cover() { return ScreenCover::of(scene).opacity(); }

    ExitGestureCover* exit = nullptr;
};

}  // namespace

TEST_F(ExitGestureCoverTest, TheScreenDarkensWhileHeldAndClearsWhenLetGo) {
    frames(60);  // the start fade is over
    ASSERT_EQ(cover(), 0.0f);
    hold(true);
    // 90 of 180 frames: the cover follows the progress of the hold, so it is half dark.
    frames(90);
    EXPECT_NEAR(cover(), 0.5f, 0.01f);
    EXPECT_FALSE(exit->complete());
    hold(false);
    frames(2);
    EXPECT_GT(cover(), 0.4f);  // fading back, not cut
    // 37 frames after letting go, longer than the half second of a full fade, so the cover must be
    // clear again.
    frames(35);
    EXPECT_EQ(cover(), 0.0f);
    EXPECT_EQ(exit->progress(), 0.0f);
}

TEST_F(ExitGestureCoverTest, HeldToTheEndTheScreenIsBlackAndTheGestureComplete) {
    // Half way through the start fade the hold takes over from where the cover is.
    frames(15);
    // 15 of the start fade's 30 frames have run. The hold must darken from this value on, without
    // first jumping to its own small progress.
    const float from = cover();
    ASSERT_GT(from, 0.3f);
    ASSERT_LT(from, 0.7f);
    hold(true);
    frames(10);
    EXPECT_GT(cover(), from);
    // A paused game does not stop the hold.
    engine::Time::setTimeScale(0);
    // With the 10 frames above this makes 179, and the one below is the 180th. The count goes on
    // at time scale 0, so the hold runs on unscaled time.
    frames(169);
    EXPECT_FALSE(exit->complete());
    frames(1);
    EXPECT_TRUE(exit->complete());
    EXPECT_EQ(cover(), 1.0f);
    hold(false);
    frames(30);
    EXPECT_EQ(cover(), 1.0f);  // the app quits on black
}

TEST_F(ExitGestureCoverTest, AStrayKeyOrFingerNowAndThenKeepsItFromCompleting) {
    hold(true);
    // 900 frames would be five whole holds. Space comes at frames 149, 299, 449 … and a finger at
    // 99, 199, 299 …, so the longest undisturbed stretch is 99 frames, short of the 180 needed.
    for (int i = 0; i < 900; ++i) {
        next().setKey(Key::Space, i % 150 == 149);
        // Cleared in every frame, so that a finger is there for one frame only, as the key is.
        next().touches.clear();
        if (i % 100 == 99) next().touches.push_back({1, {640, 360}, TouchPhase::Began});
        frames(1);
        ASSERT_FALSE(exit->complete()) << "frame " << i;
    }
}
