// The way out of the toy: which input frames hold it, how the hold grows and
// starts again, and the black cover over the real play scene while it is held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ExitGesture.h"
#include "effects/CameraFadeController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "play/PlaySceneFixture.h"

using engine::InputFrame;
using engine::Key;
using engine::TouchPhase;

namespace {

constexpr engine::Vec2 kScreen{1280, 720};  // corner squares of 0.12 × 720 = 86.4 pixels

InputFrame Keys(std::initializer_list<Key> keys) {
    InputFrame f;
    for (Key k : keys) f.setKey(k, true);
    return f;
}

InputFrame Touches(std::initializer_list<engine::Vec2> points,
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
    const engine::Vec2 topLeft{10, 710}, topRight{1270, 700}, bottomLeft{10, 10}, middle{640, 360};
    InputFrame lifting = Touches({topLeft, topRight});
    lifting.touches[1].phase = TouchPhase::Ended;
    InputFrame withMouse = Keys({Key::LeftCtrl, Key::Q});
    withMouse.mouseHeld = true;
    const std::vector<HeldCase> cases = {
        {"left ctrl and q", Keys({Key::LeftCtrl, Key::Q}), true},
        {"right ctrl and q", Keys({Key::RightCtrl, Key::Q}), true},
        {"both ctrls and q", Keys({Key::LeftCtrl, Key::RightCtrl, Key::Q}), true},
        {"with the mouse button", withMouse, true},
        {"q alone", Keys({Key::Q}), false},
        {"ctrl alone", Keys({Key::LeftCtrl}), false},
        {"and an arrow", Keys({Key::LeftCtrl, Key::Q, Key::Left}), false},
        {"and another key", Keys({Key::LeftCtrl, Key::Q, Key::Other}), false},
        {"alt and f4", Keys({Key::LeftAlt, Key::F4}), false},
        {"both top corners", Touches({topLeft, topRight}), true},
        {"both top corners, just down", Touches({topRight, topLeft}, TouchPhase::Began), true},
        {"corner edges", Touches({{86, 634}, {1194, 634}}), true},
        {"just outside a corner", Touches({{88, 710}, topRight}), false},
        {"one top corner", Touches({topLeft}), false},
        {"two fingers on one corner", Touches({topLeft, {20, 700}}), false},
        {"a bottom corner", Touches({bottomLeft, topRight}), false},
        {"a third finger", Touches({topLeft, topRight, middle}), false},
        {"a finger lifting", lifting, false},
        {"nothing", InputFrame{}, false},
    };
    const ExitGesture gesture;
    for (const HeldCase& c : cases) EXPECT_EQ(gesture.IsHeld(c.frame, kScreen), c.held) << c.name;
    // On a portrait screen the corners are measured on its width.
    EXPECT_TRUE(gesture.IsHeld(Touches({{50, 1230}, {670, 1230}}), {720, 1280}));
    EXPECT_FALSE(gesture.IsHeld(Touches({{50, 1100}, {670, 1230}}), {720, 1280}));
}

TEST(ExitGesture, CompletesAfterThreeSecondsHeldAndStartsAgainWhenLetGo) {
    ExitGesture gesture;
    const InputFrame held = Keys({Key::LeftCtrl, Key::Q});
    for (int i = 0; i < 170; ++i) gesture.Advance(held, kScreen, 1.0f / 60);
    EXPECT_NEAR(gesture.Progress(), 170.0f / 180, 1e-4f);
    // Let go for one frame: everything held so far is lost.
    EXPECT_EQ(gesture.Advance(InputFrame{}, kScreen, 1.0f / 60), 0.0f);
    for (int i = 0; i < 179; ++i) gesture.Advance(held, kScreen, 1.0f / 60);
    EXPECT_FALSE(gesture.Complete());
    EXPECT_EQ(gesture.Advance(held, kScreen, 1.0f / 60), 1.0f);
    EXPECT_TRUE(gesture.Complete());
    gesture.Advance(InputFrame{}, kScreen, 1.0f / 60);
    EXPECT_TRUE(gesture.Complete());
}

namespace {

class ExitGestureCoverTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        exit = &scene.createObject("ExitGesture").addComponent<ExitGestureCover>();
    }
    void Hold(bool held) {
        Next().setKey(Key::LeftCtrl, held);
        Next().setKey(Key::Q, held);
    }
    float Cover() const {
        const auto* renderer = CameraFadeController::Instance().CoverRenderer();
        return renderer ? renderer->color().a : 0.0f;
    }

    ExitGestureCover* exit = nullptr;
};

}  // namespace

TEST_F(ExitGestureCoverTest, TheScreenDarkensWhileHeldAndClearsWhenLetGo) {
    Frames(60);  // the start fade is over
    ASSERT_EQ(Cover(), 0.0f);
    Hold(true);
    Frames(90);
    EXPECT_NEAR(Cover(), 0.5f, 0.01f);
    EXPECT_FALSE(exit->Complete());
    Hold(false);
    Frames(2);
    EXPECT_GT(Cover(), 0.4f);  // fading back, not cut
    Frames(35);
    EXPECT_EQ(Cover(), 0.0f);
    EXPECT_EQ(exit->Progress(), 0.0f);
}

TEST_F(ExitGestureCoverTest, HeldToTheEndTheScreenIsBlackAndTheGestureComplete) {
    // Half way through the start fade the hold takes over from where the cover is.
    Frames(15);
    const float from = Cover();
    ASSERT_GT(from, 0.3f);
    ASSERT_LT(from, 0.7f);
    Hold(true);
    Frames(10);
    EXPECT_GT(Cover(), from);
    // A paused game does not stop the hold.
    engine::Time::setTimeScale(0);
    Frames(169);
    EXPECT_FALSE(exit->Complete());
    Frames(1);
    EXPECT_TRUE(exit->Complete());
    EXPECT_EQ(Cover(), 1.0f);
    Hold(false);
    Frames(30);
    EXPECT_EQ(Cover(), 1.0f);  // the app quits on black
}

TEST_F(ExitGestureCoverTest, AStrayKeyOrFingerNowAndThenKeepsItFromCompleting) {
    Hold(true);
    for (int i = 0; i < 900; ++i) {
        Next().setKey(Key::Space, i % 150 == 149);
        Next().touches.clear();
        if (i % 100 == 99) Next().touches.push_back({1, {640, 360}, TouchPhase::Began});
        Frames(1);
        ASSERT_FALSE(exit->Complete()) << "frame " << i;
    }
}
