// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Tests the scene's clocks, delayed calls and coroutine routines by driving Scene::frame() with
// chosen frame lengths, and checks seeded random draws on their own. No test really waits: real
// time too advances by the length passed to frame(), and is read back through the static Time
// functions. Owner is an empty component for calls and routines to belong to, while Stepper counts
// the fixed steps the scene hands to its services.
struct Owner : Component {};

struct Stepper : Service {
    int steps = 0;
    void fixedStep(float) override { ++steps; }
};

}  // namespace

TEST(Clocks, FixedStepsFollowScaledGameTime) {
    Scene scene;
    Stepper& s = scene.addService<Stepper>();
    for (int i = 0; i < 60; ++i) scene.frame(1.0f / 60.0f);
    // One second of game time in 50 steps makes a step 0.02 s, so steps do not match the 60 frames
    // one to one.
    EXPECT_EQ(s.steps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-4f);

    // At scale 0 game time and fixed steps stand still, while real time and the frame count go on
    // to 2 s and 120.
    Time::setTimeScale(0);
    for (int i = 0; i < 60; ++i) scene.frame(1.0f / 60.0f);
    EXPECT_EQ(s.steps, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 120);
}

TEST(Clocks, LongFrameIsCapped) {
    Scene scene;
    scene.frame(5.0f);
    // Only game time is cut to a third of a second; the real-time clock takes the full 5 s.
    EXPECT_NEAR(Time::time(), 0.3333333f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0f, 1e-5f);
}

TEST(DelayedCalls, RunOnceDueAndCancelByName) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    std::vector<int> ran;
    o.invoke("Blink", 0.1f, [&] { ran.push_back(1); });
    o.invoke("Blink", 0.2f, [&] { ran.push_back(2); });
    o.invoke("Other", 0.15f, [&] { ran.push_back(3); });
    EXPECT_TRUE(o.isInvoking("Blink"));
    for (int i = 0; i < 6; ++i) scene.frame(0.02f);  // t = 0.12
    EXPECT_EQ(ran, (std::vector<int>{1}));
    // The first "Blink" has run, so this drops the one due at 0.2. The ten frames below reach t =
    // 0.32, late enough to show that it stays away while "Other" still runs.
    o.cancelInvoke("Blink");
    EXPECT_FALSE(o.isInvoking("Blink"));
    for (int i = 0; i < 10; ++i) scene.frame(0.02f);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// Calls falling due in one frame run as a batch; one of them may still cancel
// a later one, by name and only on its own owner.
TEST(DelayedCalls, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    Owner& other = scene.createObject("other").addComponent<Owner>();
    std::vector<int> ran;
    o.invoke("First", 0.01f, [&] {
        ran.push_back(1);
        o.cancelInvoke("Second");
    });
    // Due at the same moment as "First", so the cancelling depends on equal due times running in
    // the order they were invoked.
    o.invoke("Second", 0.01f, [&] { ran.push_back(2); });
    other.invoke("Second", 0.01f, [&] { ran.push_back(3); });
    o.invoke("Third", 0.015f, [&] { ran.push_back(4); });
    scene.frame(0.02f);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(DelayedCalls, StandStillAtTimeScaleZeroAndDieWithOwner) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    int ran = 0;
    o.invoke("Hide", 0.5f, [&] { ++ran; });
    Time::setTimeScale(0);
    // Two seconds of real time pass here, well beyond the 0.5 s delay, without bringing the call
    // closer.
    for (int i = 0; i < 100; ++i) scene.frame(0.02f);
    EXPECT_EQ(ran, 0);
    Time::setTimeScale(1);
    Owner& p = scene.createObject("p").addComponent<Owner>();
    p.invoke("Hide", 0.1f, [&] { ++ran; });
    scene.destroy(p.gameObject());
    // These 0.6 s pass both due times, so a count of 1 means that only the call of the surviving
    // owner ran.
    for (int i = 0; i < 30; ++i) scene.frame(0.02f);
    EXPECT_EQ(ran, 1);
}

namespace {

// Adds 1 on each pass and 100 on finishing, so the counter shows how far the routine got. The
// counter is held by reference and must outlive the routine.
Routine countFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await nextFrame();
    }
    counter += 100;
}

Routine waitRealtime(float seconds, bool& done) {
    const float deadline = Time::realtimeSinceStartup() + seconds;
    // Waits one frame before the first check, so even a wait of zero seconds does not finish at
    // once.
    co_await nextFrame();
    while (Time::realtimeSinceStartup() < deadline) co_await nextFrame();
    done = true;
}

}  // namespace

TEST(Routines, RunToFirstWaitThenResumeOncePerFrame) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    int counter = 0;
    o.startRoutine(countFrames(counter, 3));
    // startRoutine() has already run the body up to its first wait, before any frame.
    EXPECT_EQ(counter, 1);
    scene.frame(0.02f);
    EXPECT_EQ(counter, 2);
    scene.frame(0.02f);
    scene.frame(0.02f);
    // The third resume leaves the loop without another increment: 3 + 100.
    EXPECT_EQ(counter, 103);
    EXPECT_EQ(scene.scheduler().routineCount(), 0u);
}

TEST(Routines, RealtimeWaitRunsThroughTimeScaleZeroAndStopsWithOwner) {
    Scene scene;
    Owner& o = scene.createObject("o").addComponent<Owner>();
    bool done = false;
    Time::setTimeScale(0);
    o.startRoutine(waitRealtime(0.1f, done));
    // Three frames make 0.075 s, short of the 0.1 s deadline; the fourth reaches it.
    for (int i = 0; i < 3; ++i) scene.frame(0.025f);
    EXPECT_FALSE(done);
    scene.frame(0.025f);
    EXPECT_TRUE(done);

    int counter = 0;
    o.startRoutine(countFrames(counter, 10));
    scene.destroy(o.gameObject());
    scene.frame(0.02f);
    // The 1 dates from startRoutine(); the frame after the destruction resumed nothing.
    EXPECT_EQ(counter, 1);
}

TEST(RandomDraws, IntegerExcludesUpperFloatIncludesBoth) {
    Random::seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 4);
        sawLow |= v == 2;
        sawHigh |= v == 4;
        const float f = Random::range(0.75f, 1.25f);
        ASSERT_GE(f, 0.75f);
        ASSERT_LE(f, 1.25f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives its lower bound.
    EXPECT_EQ(Random::range(3, 3), 3);

    Random::seed(42);
    const int a = Random::range(0, 1000000);
    Random::seed(42);
    EXPECT_EQ(Random::range(0, 1000000), a);
}
