// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

TEST(Input, OneFrameEventsLastOneFrameHeldStateCarriesOver) {
    Scene scene;
    Input& input = scene.addService<Input>();
    // Writes go into next(), and the static getters are read only after scene.frame() has made
    // that the current frame.
    input.next().mouseDown = true;
    input.next().mouseHeld = true;
    input.next().setKey(Key::Left, true);
    input.next().touches.push_back({3, {10, 20}, TouchPhase::Began});
    scene.frame(0.02f);
    EXPECT_TRUE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getKey(Key::Left));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);

    scene.frame(0.02f);
    // Nothing here cleared mouseDown; the frame change did, while mouseHeld stayed set.
    EXPECT_FALSE(Input::getMouseButtonDown());
    EXPECT_TRUE(Input::getMouseButton());
    EXPECT_TRUE(Input::getKey(Key::Left));
    ASSERT_EQ(Input::touchCount(), 1);
    // The touch was not written to again, so its Began turned into Stationary by itself.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);

    input.next().touches[0].phase = TouchPhase::Ended;
    scene.frame(0.02f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    scene.frame(0.02f);
    // An ended touch is reported for exactly one frame and then dropped.
    EXPECT_EQ(Input::touchCount(), 0);
}

// Anything held keeps the scene busy; the frame after a release it may rest.
TEST(Input, AHeldButtonKeyOrFingerKeepsTheSceneBusy) {
    Scene scene;
    Input& input = scene.addService<Input>();
    scene.frame(0.02f);
    EXPECT_TRUE(scene.isIdle());
    // Two frames pass after the press so that the second holds no fresh event, only the held
    // state. Two more pass after the release, as the first still delivers it. Each call leaves the
    // scene idle again, so the cases can share one scene.
    auto busyWhile = [&](auto&& hold, auto&& release) {
        hold(input.next());
        scene.frame(0.02f);
        scene.frame(0.02f);
        const bool held = !scene.isIdle();
        release(input.next());
        scene.frame(0.02f);
        scene.frame(0.02f);
        return held && scene.isIdle();
    };
    EXPECT_TRUE(busyWhile([](InputFrame& f) { f.mouseHeld = true; },
                          [](InputFrame& f) { f.mouseHeld = false; }));
    EXPECT_TRUE(busyWhile([](InputFrame& f) { f.setKey(Key::Up, true); },
                          [](InputFrame& f) { f.setKey(Key::Up, false); }));
    EXPECT_TRUE(busyWhile(
        [](InputFrame& f) {
            // The release can use touches[0] because the finger is carried over into next().
            f.touches.push_back({1, {5, 5}, TouchPhase::Began});
        },
        [](InputFrame& f) { f.touches[0].phase = TouchPhase::Ended; }));
}

TEST(Camera, ScreenAndWorldConvertBothWays) {
    // The size is set through a static call and outlives the scene, so the test sets another one
    // at its end.
    Screen::setSize(1000, 500);
    Scene scene;
    Camera& cam = scene.createObject("Main Camera").addComponent<Camera>();
    cam.transform().setPosition({100, 0, -10});
    cam.setOrthographicSize(384);
    EXPECT_EQ(Camera::main(), &cam);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);

    const Vec3 bottomLeft = cam.screenToWorldPoint({0, 0, 0});
    // The orthographic size is half the height: 384 up and down, and 384 × 2 = 768 to each side of
    // x = 100.
    EXPECT_FLOAT_EQ(bottomLeft.x, 100 - 768);
    EXPECT_FLOAT_EQ(bottomLeft.y, -384);
    // The z passed in is a depth measured from the camera, so 0 lands on the camera's own z of
    // -10.
    EXPECT_FLOAT_EQ(bottomLeft.z, -10);
    const Vec3 centre = cam.screenToWorldPoint({500, 250, 0});
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, 0);

    // Depth 10 reaches world z = 0 and has to come back as 10, not as the world value.
    const Vec3 back = cam.worldToScreenPoint(cam.screenToWorldPoint({123, 456, 10}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-4);

    cam.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Screen::setSize(1280, 720);
}

TEST(Input, ClaimedPressesAreHiddenFromTheReadersUntilTheyEnd) {
    Scene scene;
    Input& input = scene.addService<Input>();
    input.next().touches = {{1, {10, 10}, TouchPhase::Began},
                            {2, {20, 20}, TouchPhase::Began},
                            {3, {30, 30}, TouchPhase::Began}};
    scene.frame(0.02f);
    // A claim made after the frame has begun hides the touch at once.
    input.claimTouch(2);
    input.claimTouch(7);  // no such finger: nothing to claim
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    // Indices close up over the hidden touch: finger 3 moves from index 2 to 1, and index 2 is
    // then out of range.
    EXPECT_EQ(Input::getTouch(1).fingerId, 3);
    EXPECT_THROW(Input::getTouch(2), std::out_of_range);
    EXPECT_EQ(input.frame().touches.size(), 3u) << "the frame itself keeps every press";

    // In next() claimed touches keep their places, so index 1 is still finger 2.
    input.next().touches[1].phase = TouchPhase::Ended;
    scene.frame(0.02f);
    EXPECT_EQ(Input::touchCount(), 2) << "hidden in the frame it ends";
    input.next().touches.push_back({2, {5, 5}, TouchPhase::Began});
    scene.frame(0.02f);
    // The claim belongs to the press, not to the finger number, and goes once that press has
    // ended.
    EXPECT_FALSE(input.touchClaimed(2));
    EXPECT_EQ(Input::touchCount(), 3) << "a new touch of the same finger is seen";
}
