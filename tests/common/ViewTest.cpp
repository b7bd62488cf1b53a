// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

using namespace engine;

// Tests how a direction becomes an angle and how the view's size follows the scene's camera. The
// size can be read as soon as a camera exists; later camera changes reach it when Scene::frame
// runs, which also calls the resize listeners. Each listener is tied to a component that owns it.
// Scenes are driven by hand, so the order of camera changes, frames and reads is what the tests
// are about.
TEST(View, DirectionAngleIsCounterClockwiseFromUp) {
    struct Case {
        Vec3 to;
        float angle;
    };
    // Depth plays no part: {3, 3, -10} points up and right, 45 degrees clockwise from up, hence
    // 315. Equal points have no direction and give 0.
    const Case cases[] = {{{0, 5, 0}, 0},   {{-5, 0, 0}, 90},   {{0, -5, 0}, 180},
                          {{5, 0, 0}, 270}, {{3, 3, -10}, 315}, {{0, 0, 0}, 0}};
    for (const Case& c : cases) EXPECT_NEAR(directionAngle({0, 0, 0}, c.to), c.angle, 1e-4f);
    EXPECT_EQ(directionAngle({7, -2, 1}, {7, -2, 1}), 0);
}

TEST(View, SizeFollowsTheCameraAfterTheFramesUpdatesAndTellsTheListeners) {
    Scene scene;
    View& view = scene.addService<View>();
    EXPECT_EQ(view.size(), (Vec2{0, 0}));  // no camera yet: measured later
    Camera& cam = scene.createObject("Main Camera").addComponent<Camera>();
    cam.setOrthographicSize(384);
    cam.setAspect(1.5f);
    // The orthographic size is half the height: 2 * 384 = 768, and 768 * 1.5 = 1152.
    EXPECT_EQ(view.size(), (Vec2{1152, 768}));

    struct Listener : Component {};
    Listener& listener = scene.createObject("listener").addComponent<Listener>();
    std::vector<Vec2> heard;
    view.addResizeListener(listener, [&](Vec2 size) { heard.push_back(size); });
    scene.frame(0.02f);
    EXPECT_TRUE(heard.empty());  // nothing changed

    cam.setAspect(0.5f);                        // the window turned to portrait
    EXPECT_EQ(view.size(), (Vec2{1152, 768}));  // until the frame's updates are done
    scene.frame(0.02f);
    EXPECT_EQ(view.size(), (Vec2{384, 768}));
    EXPECT_EQ(heard, (std::vector<Vec2>{{384, 768}}));
    scene.frame(0.02f);
    EXPECT_EQ(heard.size(), 1u);

    // Destroying the owner must end its subscription, while the size itself goes on following the
    // camera.
    scene.destroy(listener.gameObject());
    cam.setOrthographicSize(100);
    scene.frame(0.02f);
    EXPECT_EQ(view.size(), (Vec2{100, 200}));
    EXPECT_EQ(heard.size(), 1u);  // its owner is gone
}

TEST(View, ALoadedSceneMeasuresItsOwnCameraAndItsFirstMeasureIsNoResize) {
    Scene scene;
    View& view = scene.addService<View>();
    struct Listener : Component {};
    Listener& kept = scene.createObject("kept").addComponent<Listener>();
    // The listener's owner has to outlive the load, or a count of 0 would prove nothing.
    scene.keepAcrossLoads(kept.gameObject());
    int heard = 0;
    view.addResizeListener(kept, [&](Vec2) { ++heard; });
    auto camera = [](Scene& s, float halfHeight) {
        Camera& cam = s.createObject("Main Camera").addComponent<Camera>();
        cam.setOrthographicSize(halfHeight);
        cam.setAspect(2);
    };
    camera(scene, 5);
    scene.frame(0.02f);
    ASSERT_EQ(view.size(), (Vec2{20, 10}));
    // Asked for from a frame, as a click asks for it.
    struct Switcher : Component {
        std::function<void(Scene&)> build;
        void update() override { scene().load(build); }
    };
    scene.createObject("switcher").addComponent<Switcher>().build = [&](Scene& s) {
        camera(s, 384);
        // The new scene's first reader, while it is being built.
        EXPECT_EQ(view.size(), (Vec2{1536, 768}));
    };
    // The switcher's update asks for the load in the first of these frames; the second gives a
    // wrong resize call the chance to show.
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(view.size(), (Vec2{1536, 768}));
    EXPECT_EQ(heard, 0);
}
