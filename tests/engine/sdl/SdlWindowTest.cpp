// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

#include "engine/input/Input.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

namespace {

// Events pushed into SDL's queue as the platform would send them, read through
// the input service as the scene reads them, one frame per beginFrame().
class SdlWindowInput : public ::testing::Test {
protected:
    SdlWindowInput() { input.setSource(&window); }
    ~SdlWindowInput() override { input.setSource(nullptr); }

    const InputFrame& frame() {
        input.beginFrame();
        return input.frame();
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    void focusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }

    SdlWindow window{{.fullscreen = false, .width = 200, .height = 100, .vsync = false}};
    Input input;
};

}  // namespace

TEST_F(SdlWindowInput, AQuickTapIsSeenAsTouchDownThenUpInTheNextFrame) {
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    const InputFrame& down = frame();
    ASSERT_EQ(down.touches.size(), 1u);
    EXPECT_EQ(down.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(down.touches[0].position, (Vec2{50, 50}));
    const InputFrame& up = frame();
    ASSERT_EQ(up.touches.size(), 1u);
    EXPECT_EQ(up.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(frame().touches.empty());
}

TEST_F(SdlWindowInput, EachFingerIsATouchOfItsOwnUntilItLifts) {
    finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    frame();
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f);
    finger(SDL_FINGERMOTION, 1, 0.2f, 0.1f);
    const InputFrame& both = frame();
    ASSERT_EQ(both.touches.size(), 2u);
    EXPECT_EQ(both.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(both.touches[0].position, (Vec2{40, 90}));  // y up from the bottom
    EXPECT_EQ(both.touches[1].phase, TouchPhase::Began);
    finger(SDL_FINGERUP, 1, 0.2f, 0.1f);
    EXPECT_EQ(frame().touches[0].phase, TouchPhase::Ended);
    const InputFrame& second = frame();
    ASSERT_EQ(second.touches.size(), 1u);
    EXPECT_EQ(second.touches[0].fingerId, 2);
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Stationary);
}

TEST_F(SdlWindowInput, AQuickClickIsSeenAsButtonDownThenUpInTheNextFrame) {
    button(SDL_MOUSEBUTTONDOWN, 20, 30);
    button(SDL_MOUSEBUTTONUP, 20, 30);
    const InputFrame& down = frame();
    EXPECT_TRUE(down.mouseDown);
    EXPECT_TRUE(down.mouseHeld);
    EXPECT_FALSE(down.mouseUp);
    EXPECT_EQ(down.mousePosition, (Vec2{20, 70}));
    const InputFrame& up = frame();
    EXPECT_FALSE(up.mouseDown);
    EXPECT_TRUE(up.mouseUp);
    EXPECT_FALSE(up.mouseHeld);
    EXPECT_FALSE(frame().mouseUp);
}

TEST_F(SdlWindowInput, KeysAreHeldUntilTheirOwnReleaseOrUntilTheFocusGoes) {
    key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL);
    key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q);
    key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
    key(SDL_KEYDOWN, SDL_SCANCODE_B, SDLK_b);
    const InputFrame& pressed = frame();
    EXPECT_TRUE(pressed.keysHeld[static_cast<std::size_t>(Key::LeftCtrl)]);
    EXPECT_TRUE(pressed.keysHeld[static_cast<std::size_t>(Key::Q)]);
    EXPECT_TRUE(pressed.keysDown[static_cast<std::size_t>(Key::Q)]);
    EXPECT_TRUE(pressed.keysHeld[static_cast<std::size_t>(Key::Other)]);

    // One of two other keys released: another one is still down.
    key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
    const InputFrame& held = frame();
    EXPECT_TRUE(held.keysHeld[static_cast<std::size_t>(Key::Other)]);
    EXPECT_FALSE(held.keysDown[static_cast<std::size_t>(Key::Q)]);
    // A release that comes twice changes nothing more.
    key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
    EXPECT_TRUE(frame().keysHeld[static_cast<std::size_t>(Key::Other)]);

    focusLost();
    EXPECT_TRUE(frame().keysHeld.none());
}

// A finger that goes down again before its lift was seen begins a new touch
// after the old one is seen to end, whether the old one was a quick tap or a
// long touch.
TEST_F(SdlWindowInput, AFingerDownAgainBeforeItsLiftWasSeenBeginsANewTouchAfterIt) {
    struct Case {
        const char* name;
        bool heldBefore;
    };
    for (const Case c : {Case{"tap", false}, Case{"long touch", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<TouchPhase> seen;
        auto phaseOfFrame = [&] {
            const InputFrame& f = frame();
            ASSERT_LE(f.touches.size(), 1u);
            if (!f.touches.empty()) seen.push_back(f.touches[0].phase);
        };
        if (c.heldBefore) {
            finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
            phaseOfFrame();
        }
        if (!c.heldBefore) finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
        finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
        finger(SDL_FINGERDOWN, 3, 0.75f, 0.5f);
        finger(SDL_FINGERMOTION, 3, 0.8f, 0.5f);
        for (int i = 0; i < 4; ++i) phaseOfFrame();
        const std::vector<TouchPhase> expected =
            c.heldBefore ? std::vector{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                       TouchPhase::Stationary, TouchPhase::Stationary}
                         : std::vector{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                       TouchPhase::Stationary};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(input.frame().touches.at(0).position, (Vec2{160, 50}));
        finger(SDL_FINGERUP, 3, 0.8f, 0.5f);
        frame();
        frame();
    }
}

// Releases made while another window has the focus never arrive: losing it
// lets go of the mouse button and cancels the touches, so that the input no
// longer keeps the scene awake.
TEST_F(SdlWindowInput, LosingTheFocusLetsGoOfTheMouseAndCancelsTouches) {
    const Clocks clocks;
    button(SDL_MOUSEBUTTONDOWN, 20, 30);
    finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    frame();
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f);
    focusLost();
    const InputFrame& lost = frame();
    EXPECT_TRUE(lost.mouseUp);
    EXPECT_FALSE(lost.mouseHeld);
    ASSERT_EQ(lost.touches.size(), 2u);
    EXPECT_EQ(lost.touches[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(lost.touches[1].phase, TouchPhase::Began);
    const InputFrame& after = frame();
    ASSERT_EQ(after.touches.size(), 1u);
    EXPECT_EQ(after.touches[0].phase, TouchPhase::Cancelled);
    // The real release, when it comes back, is no second one.
    button(SDL_MOUSEBUTTONUP, 20, 30);
    finger(SDL_FINGERUP, 1, 0.1f, 0.1f);
    const InputFrame& back = frame();
    EXPECT_FALSE(back.mouseUp);
    EXPECT_TRUE(back.touches.empty());
    EXPECT_EQ(input.wakeDelay(clocks), std::numeric_limits<double>::infinity());

    // A press in the very frame of the loss is still seen, then let go.
    button(SDL_MOUSEBUTTONDOWN, 20, 30);
    focusLost();
    EXPECT_TRUE(frame().mouseDown);
    EXPECT_TRUE(frame().mouseUp);
    frame();
    EXPECT_EQ(input.wakeDelay(clocks), std::numeric_limits<double>::infinity());
}

// What the window showed is lost when it is uncovered, shown again or resized:
// the drawing is asked once to present again.
TEST_F(SdlWindowInput, AnUncoveredWindowAsksOnceToBeDrawnAgain) {
    frame();
    window.takeExposed();
    EXPECT_FALSE(window.takeExposed());
    for (const Uint8 event :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        frame();
        EXPECT_TRUE(window.takeExposed()) << static_cast<int>(event);
        EXPECT_FALSE(window.takeExposed());
    }
}

// An event already waiting ends an idle wait at once and is left for the next frame.
TEST_F(SdlWindowInput, WaitingForTheNextFrameLeavesEventsQueued) {
    frame();
    button(SDL_MOUSEBUTTONDOWN, 20, 30);
    const auto before = std::chrono::steady_clock::now();
    window.waitForNextFrame(5);
    // Far from the 5 s it would have waited for nothing, however slow the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    window.waitForNextFrame(0);
    EXPECT_TRUE(frame().mouseDown);
}
