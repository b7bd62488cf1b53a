// SPDX-License-Identifier: GPL-3.0-or-later
// When a scene may rest: what keeps it busy, and when it wakes again.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Owner : Component {};

// A service with work due after a set delay.
struct Timer : Service {
    double delay = kNever;
    double wakeDelay(const Clocks&) const override { return delay; }
};

Routine waitFrames(int n) {
    for (int i = 0; i < n; ++i) co_await nextFrame();
}

}  // namespace

TEST(Wake, AnEmptySceneRestsAndWaitsAtMostThreeQuartersOfTheLongestFrame) {
    Scene scene;
    scene.frame(0.02f);
    EXPECT_TRUE(scene.isIdle());
    EXPECT_EQ(scene.nextWakeTime(), kNever);
    EXPECT_NEAR(scene.idleWait(), 0.75 * scene.clocks().maximumDeltaTime, 1e-9);
}

TEST(Wake, ADelayedCallWakesTheSceneOnTheRealClockAtTheTimeScale) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    scene.frame(0.5f);  // the real clock runs ahead of the capped game clock
    const double now = scene.clocks().realtime;
    o.invoke("Blink", 0.2f, [] {});
    EXPECT_NEAR(scene.nextWakeTime(), now + 0.2, 1e-6);
    EXPECT_NEAR(scene.idleWait(), 0.2, 1e-6);

    scene.clocks().timeScale = 0.5f;
    EXPECT_NEAR(scene.nextWakeTime(), now + 0.4, 1e-6);
    scene.clocks().timeScale = 0;
    EXPECT_EQ(scene.nextWakeTime(), kNever);

    scene.clocks().timeScale = 1;
    o.cancelInvoke("Blink");
    EXPECT_EQ(scene.nextWakeTime(), kNever);
}

TEST(Wake, ACallDueNowOrARoutineKeepsTheSceneBusy) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    o.invoke("Now", 0, [] {});
    EXPECT_FALSE(scene.isIdle());
    EXPECT_EQ(scene.idleWait(), 0);
    scene.frame(0.02f);
    EXPECT_TRUE(scene.isIdle());

    o.startRoutine(waitFrames(2));
    EXPECT_FALSE(scene.isIdle());
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_TRUE(scene.isIdle());
}

TEST(Wake, TheEarliestOfServicesAndCallsWins) {
    Scene scene;
    Timer& timer = scene.addService<Timer>();
    Owner& o = scene.createObject("o").addComponent<Owner>();
    scene.frame(0.02f);
    o.invoke("Later", 3, [] {});
    timer.delay = 1;
    EXPECT_NEAR(scene.nextWakeTime() - scene.clocks().realtime, 1, 1e-9);
    timer.delay = 5;
    EXPECT_NEAR(scene.nextWakeTime() - scene.clocks().realtime, 3, 1e-9);
    timer.delay = 0;
    EXPECT_FALSE(scene.isIdle());
}

// The count of components keeping the scene awake follows their activity and life.
TEST(Wake, AComponentKeepsTheSceneAwakeOnlyWhileActiveEnabledAndAlive) {
    Scene scene;
    GameObject& parent = scene.createObject("parent");
    GameObject& child = scene.createObject("child", &parent.transform());
    Owner& a = child.addComponent<Owner>();
    Owner& b = child.addComponent<Owner>();
    scene.frame(0.02f);
    a.setKeepsSceneAwake(true);
    a.setKeepsSceneAwake(true);  // twice counts once
    EXPECT_FALSE(scene.isIdle());

    parent.setActive(false);
    EXPECT_TRUE(scene.isIdle());
    b.setKeepsSceneAwake(true);  // set while inactive: counts from the activation
    EXPECT_TRUE(scene.isIdle());
    parent.setActive(true);
    EXPECT_FALSE(scene.isIdle());

    a.setEnabled(false);
    b.setKeepsSceneAwake(false);
    EXPECT_TRUE(scene.isIdle());
    a.setEnabled(true);
    EXPECT_FALSE(scene.isIdle());

    scene.destroy(child);
    scene.frame(0.02f);
    EXPECT_TRUE(scene.isIdle());
}

TEST(Wake, ASceneLoadedBetweenFramesRunsItsFirstFrameWithoutWaiting) {
    Scene scene;
    struct Switcher : Component {
        void update() override {
            scene().load([](Scene& s) { s.createObject("new").addComponent<Owner>(); });
        }
    };
    scene.createObject("old").addComponent<Switcher>();
    scene.frame(0.02f);
    ASSERT_NE(scene.find("new"), nullptr);
    EXPECT_FALSE(scene.isIdle()) << "its starts are due";
    EXPECT_EQ(scene.idleWait(), 0);
    scene.frame(0.02f);
    EXPECT_TRUE(scene.isIdle());
}

// A component made after the frame's starts (by a delayed call here) starts in
// the next frame, which must not wait for input; one that cannot start yet
// (inactive) does not keep the scene busy.
TEST(Wake, AComponentWaitingForItsStartKeepsTheSceneBusy) {
    Scene scene;
    struct Starter : Component {
        bool started = false;
        void start() override { started = true; }
    };
    Owner& o = scene.createObject("o").addComponent<Owner>();
    Starter* made = nullptr;
    o.invoke("Make", 0, [&] { made = &scene.createObject("made").addComponent<Starter>(); });
    scene.frame(0.02f);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->started);
    EXPECT_FALSE(scene.isIdle());
    scene.frame(0.02f);
    EXPECT_TRUE(made->started);
    EXPECT_TRUE(scene.isIdle());

    GameObject& hidden = scene.createObject("hidden");
    hidden.setActive(false);
    hidden.addComponent<Starter>();
    EXPECT_TRUE(scene.isIdle());
}
