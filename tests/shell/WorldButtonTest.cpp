// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "shell/WorldButton.h"

using namespace engine;

namespace {

// A button 20 units wide at the origin of a 256 x 128 screen, one unit per pixel.
class ButtonScene {
public:
    // `button_` is built in the initialiser list, after the scene, input and object declared
    // before it. The tween service and the camera are added in the body, so they are there only by
    // the first frame, not while the component is being added.
    explicit ButtonScene(WorldButtonDef def = {}, float frameSeconds = 1.0f / 60)
        : dt_(frameSeconds), button_(object_.addComponent<WorldButton>(def)) {
        // 128 pixels high with an orthographic size of 64 gives 128 units over the height: one
        // unit per pixel, with the world's origin at pixel (128, 64).
        Screen::setSize(256, 128);
        scene_.addService<TweenSystem>();
        GameObject& eye = scene_.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setOrthographicSize(64);
        // The drawing on a child, so that the button's own scale is the one it animates.
        GameObject& face = scene_.createObject("Face", &object_.transform());
        face.transform().setLocalScale({20, 20, 1});
        face.addComponent<MeshRenderer>();
        button_.setHitTest(HitTest::Mesh);
        // Added before a test's own handlers, so it counts a click even when a later handler
        // destroys the button. It captures `this`, so the helper must stay where it was built.
        button_.onClick().add([this](GameObject&) { ++clicks; });
    }
    ~ButtonScene() { Screen::setSize(1280, 720); }

    Scene& scene() { return scene_; }
    GameObject& object() { return object_; }
    WorldButton& button() { return button_; }
    Vec2 scale() const { return object_.transform().localScale().xy(); }

    // Only fills in the input for the coming frame; the button sees nothing until frame() or
    // run(). The offset turns a world point into pixels: (60, 0) becomes (188, 64), off the button
    // but still on the screen.
    void press(Vec2 world = {}) {
        input_.next().mousePosition = world + Vec2{128, 64};
        input_.next().mouseDown = input_.next().mouseHeld = true;
    }
    void release(Vec2 world = {}) {
        input_.next().mousePosition = world + Vec2{128, 64};
        input_.next().mouseUp = true;
        input_.next().mouseHeld = false;
    }
    void run(float seconds) {
        // Steps whole frames, so it may run a little over: 0.13 s at 60 fps is 8 frames, or 0.133
        // s. The small margin keeps rounding in the sum from adding one frame too many.
        for (float t = 0; t < seconds - 1e-6f; t += dt_) scene_.frame(dt_);
    }
    void frame() { scene_.frame(dt_); }

    int clicks = 0;

private:
    float dt_;
    Scene scene_;
    // The order of these members matters: input and object are made from the scene, and the button
    // from the object, as each is initialised in the order declared.
    Input& input_ = scene_.addService<Input>();
    GameObject& object_ = scene_.createObject("Button");
    WorldButton& button_;
};

}  // namespace

// Whether the button is enabled counts when the press begins: one disabled while held still clicks
// on release, while one disabled beforehand neither grows nor clicks.
TEST(WorldButton, ClicksOnlyWhenAnEnabledPressBeginsAndEndsOnIt) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool disabledBefore, disabledDuring;
        int clicks;
        bool grows;
    } cases[] = {
        {"on and on", {0, 0}, {5, 5}, false, false, 1, true},
        {"on, then off", {0, 0}, {60, 0}, false, false, 0, true},
        {"off, then on", {60, 0}, {0, 0}, false, false, 0, false},
        {"disabled", {0, 0}, {0, 0}, true, false, 0, false},
        {"disabled during the press", {0, 0}, {0, 0}, false, true, 1, true},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        s.button().setDisabled(c.disabledBefore);
        s.press(c.down);
        s.frame();
        // Longer than the 0.15 s the growth takes, so a button that accepted the press is well
        // past 1.1 by now.
        s.run(0.2f);
        EXPECT_EQ(s.scale().x > 1.1f, c.grows) << c.what;
        EXPECT_EQ(s.button().pressed(), c.grows) << c.what;
        // Set between press and release; the button disabled from the start stays disabled.
        s.button().setDisabled(c.disabledDuring || c.disabledBefore);
        s.release(c.up);
        s.frame();
        EXPECT_EQ(s.clicks, c.clicks) << c.what;
        EXPECT_FALSE(s.button().pressed()) << c.what;
        s.run(0.3f);
        EXPECT_EQ(s.scale(), (Vec2{1, 1})) << c.what;
    }
}

TEST(WorldButton, AQuickTapReturnsToRestAtAnyFrameRate) {
    // The release comes one frame after the press, so the growth has barely begun when it is
    // turned back. The frame length decides how far it got, hence two rates.
    for (float fps : {60.0f, 144.0f}) {
        for (bool breathes : {false, true}) {
            ButtonScene s({.breathes = breathes}, 1 / fps);
            s.frame();
            s.press();
            s.frame();
            s.release();
            s.frame();
            EXPECT_EQ(s.clicks, 1);
            s.run(0.5f);
            const Vec2 k = s.scale();
            // At rest, or breathing on from there, never held at the pressed scale.
            EXPECT_LE(k.x, 1.0001f) << fps << " fps, breathing " << breathes;
            EXPECT_LE(k.y, 1.0001f) << fps << " fps, breathing " << breathes;
            if (breathes) {
                s.run(0.5f);
                EXPECT_NE(s.scale(), k) << fps << " fps: the breathing goes on";
            } else {
                EXPECT_EQ(k, (Vec2{1, 1})) << fps << " fps";
            }
        }
    }
}

TEST(WorldButton, PressAndReleaseTakeTheShareOfTheGrowthLeft) {
    // A scale tween ends exactly on its target, and only then.
    auto takes = [](ButtonScene& s, float target, float before, float after) {
        s.run(before);
        const bool early = s.scale().x != target;
        s.run(after - before);
        return early && s.scale().x == target;
    };
    {
        ButtonScene s;
        s.press();
        s.frame();
        EXPECT_TRUE(takes(s, 1.15f, 0.13f, 0.16f));  // 0.15 s from scale 1
        s.release();
        s.frame();
        EXPECT_TRUE(takes(s, 1, 0.13f, 0.16f));  // 0.15 s from 1.15
    }
    {
        ButtonScene s;
        // The time grows with the distance: from 0.975 to 1.15 is 0.175, against 0.15 for the full
        // growth from 1, so 0.15 s becomes 0.175 s. Only x is moved off 1, and x is what sets the
        // time here.
        s.object().transform().setLocalScale({0.975f, 1, 1});
        s.press();
        s.frame();
        EXPECT_TRUE(takes(s, 1.15f, 0.15f, 0.19f));  // 0.175 s
    }
    {
        // Under a parent at half size the world scale stays below 1: a short release.
        ButtonScene s;
        GameObject& parent = s.scene().createObject("Parent");
        parent.transform().setLocalScale({0.5f, 0.5f, 1});
        // The local scale is kept, not the world scale, so the button really is half size in the
        // world; even pressed at 1.15 it comes to only 0.575.
        s.object().transform().setParent(&parent.transform(), false);
        s.press();
        s.frame();
        s.run(0.5f);
        s.release();
        s.frame();
        EXPECT_TRUE(takes(s, 1, 0.03f, 0.07f));
    }
}

TEST(WorldButton, APressedScaleAtOrNearOneNeverGivesNaNOrAnEndlessTween) {
    // The share of the growth left is divided by the pressed scale less 1. At exactly 1 that would
    // be a division by zero; at 1.00001, starting from 0.5, the share would be about 50,000, or a
    // tween of some two hours.
    for (float pressed : {1.0f, 1.00001f, 0.99999f}) {
        for (float startScale : {1.0f, 0.5f, 3.0f}) {
            ButtonScene s({.pressedScale = pressed});
            s.object().transform().setLocalScale({startScale, 1, 1});
            s.press();
            s.frame();
            s.run(0.4f);
            EXPECT_TRUE(std::isfinite(s.scale().x));
            // No tween may be left after 0.4 s, which catches an endless one even where its scale
            // already looks right.
            EXPECT_EQ(Tween::count(s.object()), 0u) << pressed << " from " << startScale;
            s.release();
            s.frame();
            s.run(0.4f);
            EXPECT_EQ(Tween::count(s.object()), 0u) << pressed << " from " << startScale;
            EXPECT_EQ(s.scale(), (Vec2{1, 1}));  // the resting scale
        }
    }
}

TEST(WorldButton, BreathesInOppositePhaseOnRealTime) {
    ButtonScene s({.breathes = true});
    // Game time stands still, so any movement below comes from real time.
    s.scene().clocks().timeScale = 0;
    s.frame();
    EXPECT_FLOAT_EQ(s.scale().y, 0.95f);  // the height starts low at once
    // One way takes a second: the width goes down to 0.95 while the height comes up to 1, and the
    // next second takes them back.
    s.run(1);
    EXPECT_NEAR(s.scale().x, 0.95f, 1e-4f);
    EXPECT_NEAR(s.scale().y, 1, 1e-4f);
    s.run(1);
    EXPECT_NEAR(s.scale().x, 1, 1e-4f);
    EXPECT_NEAR(s.scale().y, 0.95f, 1e-4f);
    // While it breathes, the resting scale is the moving value of the moment, not a fixed 1.
    EXPECT_EQ(s.button().restingScale(), s.scale());
}

TEST(WorldButton, AClickHandlerMayChangeTheScreenUnderTheWalk) {
    ButtonScene s;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; it gets its value
    // below, before any click can read it.
    WorldButton::ClickHandlers::Id second = 0;
    s.button().onClick().add([&](GameObject& o) {
        calls.emplace_back("leave");
        // Removes a handler whose turn has not come, then disables the button and destroys its
        // object, all while the handlers are being called. The removed one must be skipped and the
        // last one still reached.
        s.button().onClick().remove(second);
        s.button().setDisabled(true);
        s.scene().destroy(o);
    });
    second = s.button().onClick().add([&](GameObject&) { calls.emplace_back("removed"); });
    s.button().onClick().add([&](GameObject&) { calls.emplace_back("last"); });
    s.press();
    s.frame();
    s.release();
    s.frame();
    // Frames after the object is gone must run without it. Nothing from here on may read the
    // button or its scale through the helper.
    s.run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"leave", "last"}));
    EXPECT_EQ(s.clicks, 1);
}

TEST(WorldButton, ARemovedButtonLeavesItsObjectAlone) {
    ButtonScene s({.breathes = true});
    s.press();
    s.frame();
    // Removes the component, not the object, while both the press and the breathing are under way.
    // The button may not be used after this, but the object's scale can still be read.
    s.scene().destroy(s.button());
    s.frame();
    // Taken one frame after the removal; a tween left behind would move the scale away from it
    // within the next second.
    const Vec2 k = s.scale();
    s.run(1);
    EXPECT_EQ(s.scale(), k);
    EXPECT_EQ(Tween::count(s.object()), 0u);
}
