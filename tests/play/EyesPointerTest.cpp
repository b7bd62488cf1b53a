// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "play/EyesPointer.h"

using namespace engine;

namespace {

// One unit per pixel, the origin in the middle of a 1024 x 768 screen.
class EyesPointerTest : public ::testing::Test {
protected:
    EyesPointerTest() : input(scene.addService<Input>()) {
        Screen::setSize(1024, 768);
        auto& cam = scene.createObject("Main Camera").addComponent<Camera>();
        cam.transform().setPosition({0, 0, -10});
        cam.setOrthographicSize(384);
    }
    static Vec2 screenAt(Vec2 world) { return {world.x + 512, world.y + 384}; }
    // Runs a frame with what was put into the next input, then reads the pointer.
    std::optional<EyesPointer::Reading> frame() {
        scene.frame(0.02f);
        return pointer.read();
    }
    static void expectAt(const std::optional<EyesPointer::Reading>& r, Vec2 world, bool released) {
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(r->world.x, world.x, 1e-3f);
        EXPECT_NEAR(r->world.y, world.y, 1e-3f);
        EXPECT_EQ(r->released, released);
    }

    Scene scene;
    Input& input;
    EyesPointer pointer;
};

}  // namespace

TEST_F(EyesPointerTest, OnADesktopThePressedMouseIsFollowedUntilItsRelease) {
    input.next().mousePosition = screenAt({100, 40});
    EXPECT_FALSE(frame().has_value());  // a mouse that is not pressed means nothing

    input.next().mousePosition = screenAt({100, 40});
    input.next().mouseDown = true;
    input.next().mouseHeld = true;
    expectAt(frame(), {100, 40}, false);
    input.next().mousePosition = screenAt({-50, 140});
    expectAt(frame(), {-50, 140}, false);  // held and moved

    input.next().mouseUp = true;
    input.next().mouseHeld = false;
    expectAt(frame(), {-50, 140}, true);
    EXPECT_FALSE(frame().has_value());
}

TEST_F(EyesPointerTest, OnAHandheldTheFirstFingerIsFollowedWhenItMovesAndSentHomeWhenLifted) {
    input.setDevice(DeviceType::Handheld);
    struct Case {
        TouchPhase phase;
        bool read;
        bool released;
    };
    const Case cases[] = {{TouchPhase::Began, false, false},
                          {TouchPhase::Moved, true, false},
                          {TouchPhase::Stationary, false, false},
                          {TouchPhase::Ended, true, true}};
    for (const Case& c : cases) {
        input.next().touches = {{0, screenAt({30, -20}), c.phase}};
        const auto r = frame();
        ASSERT_EQ(r.has_value(), c.read) << static_cast<int>(c.phase);
        if (c.read) expectAt(r, {30, -20}, c.released);
    }
    input.next().mouseDown = true;  // the mouse means nothing on a touch device
    input.next().mouseHeld = true;
    EXPECT_FALSE(frame().has_value());
}

// A click within one frame and a cancelled touch both send the pupils home,
// and nothing is followed after them.
TEST_F(EyesPointerTest, AClickInOneFrameOrACancelledTouchEndsTheFollowing) {
    input.next().mousePosition = screenAt({70, 10});
    input.next().mouseDown = input.next().mouseUp = true;
    expectAt(frame(), {70, 10}, true);
    input.next().mousePosition = screenAt({-70, 10});
    EXPECT_FALSE(frame().has_value());

    input.setDevice(DeviceType::Handheld);
    input.next().touches = {{0, screenAt({30, -20}), TouchPhase::Moved}};
    expectAt(frame(), {30, -20}, false);
    input.next().touches = {{0, screenAt({40, -20}), TouchPhase::Cancelled}};
    expectAt(frame(), {40, -20}, true);
}
