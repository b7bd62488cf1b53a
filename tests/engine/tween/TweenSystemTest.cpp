// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Drives tweens through whole scene frames and checks the values they deliver, how often they
// complete and how many are left. The fixture adds the TweenSystem before a test body starts its
// first tween; run() then advances the scene in equal steps, and record() collects values and
// completions in members shared by the whole test. Most steps are 0.25 s or 0.125 s, which floats
// hold exactly, so results can be compared with EXPECT_EQ. FakeSource stands in for a sound whose
// volume can be tweened.
struct FakeSource : VolumeTarget {
    float level = 0.8f;
    float volume() const override { return level; }
    void setVolume(float v) override { level = v; }
};

// Starts one tween from its first update, as components do.
struct Starter : Component {
    // Must be set before the first frame, because the tween's callback writes through it without a
    // null check.
    std::vector<float>* values = nullptr;
    bool started = false;
    void update() override {
        if (started) return;
        // Set before the tween is made; without it every later frame would start another one.
        started = true;
        Tween::valueTo(gameObject(), 0.0f, 1.0f, {.time = 0.5f},
                       [this](float v) { values->push_back(v); });
    }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { scene.addService<TweenSystem>(); }
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) scene.frame(dt);
    }
    // A float tween recording its values and completions.
    void record(GameObject& owner, TweenParams params, float from = 0, float to = 1) {
        // Replaces an onComplete passed in by the caller, so tests that need their own completion
        // call Tween directly.
        params.onComplete = [this] { ++completions; };
        Tween::valueTo(owner, from, to, std::move(params),
                       [this](float v) { values.push_back(v); });
    }

    // Declared before obj, whose initialiser calls createObject on it.
    Scene scene;
    GameObject& obj = scene.createObject("obj");
    std::vector<float> values;
    int completions = 0;
};

using Floats = std::vector<float>;

}  // namespace

TEST_F(TweenTest, ValueRunsOnFrameTimeAndEndsExactlyOnTarget) {
    record(obj, {.time = 1}, 0, 10);
    run(3, 0.25f);
    EXPECT_EQ(values, (Floats{2.5f, 5, 7.5f}));
    EXPECT_EQ(completions, 0);
    // The fourth frame reaches 1 s and delivers 10; the fifth adds neither a value nor a second
    // completion.
    run(2, 0.25f);
    EXPECT_EQ(values, (Floats{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::count(), 0u);

    // Fifty float frames of 0.02 s sum to a hair under 1 s; the tween still ends on the 50th.
    values.clear();
    // completions is not reset, so it stays at 1 until this second tween ends.
    record(obj, {.time = 1, .ease = Ease::EaseOutQuint}, 0.1f, 0.3f);
    run(49, 0.02f);
    EXPECT_EQ(completions, 1);
    run(1, 0.02f);
    EXPECT_EQ(values.size(), 50u);
    // Compared exactly: blending 0.1 towards 0.3 in floats may miss the target by a rounding
    // error, so the last step has to deliver the target itself.
    EXPECT_EQ(values.back(), 0.3f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, MadeDuringAFrameShowsItsStartThenRunsItsFullTime) {
    obj.addComponent<Starter>().values = &values;
    // The tween is made in the middle of this frame, so the frame's 0.25 s does not count towards
    // it: the first value is 0, not 0.5.
    run(1, 0.25f);
    EXPECT_EQ(values, (Floats{0}));
    run(2, 0.25f);
    EXPECT_EQ(values, (Floats{0, 0.5f, 1}));

    // Zero time: the end value on the next step.
    values.clear();
    // Made between frames, unlike the Starter's tween, so the next frame already steps it. There
    // is no duration to divide by, and the start value 0 is not delivered.
    record(obj, {.time = 0}, 0, 5);
    run(1, 0.25f);
    EXPECT_EQ(values, (Floats{5}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, Vec2AndColourBlendEveryComponent) {
    Vec2 size;
    Color colour;
    Tween::valueTo(obj, Vec2{1, 1}, Vec2{0.5f, 2}, {.time = 1}, [&](Vec2 v) { size = v; });
    // Alpha falls while the other channels rise, so a channel that is skipped or mixed up with
    // another shows in the result.
    Tween::valueTo(obj, Color{0, 0, 0, 1}, Color{1, 0.5f, 0.25f, 0}, {.time = 1},
                   [&](Color c) { colour = c; });
    // Half of the second: size is (1 + 0.5) / 2 = 0.75 and (1 + 2) / 2 = 1.5.
    run(2, 0.25f);
    EXPECT_EQ(size, (Vec2{0.75f, 1.5f}));
    EXPECT_EQ(colour, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
}

TEST_F(TweenTest, TimeScaleZeroHoldsGameTimeTweensOnly) {
    GameObject& other = scene.createObject("other");
    // -1 lies outside the tweened range, so reading 0 later proves that the callback ran with the
    // start value.
    float game = -1, real = -1;
    Tween::valueTo(obj, 0.0f, 1.0f, {.time = 1}, [&](float v) { game = v; });
    Tween::valueTo(other, 0.0f, 1.0f, {.time = 1, .delay = 0.5f, .ignoreTimeScale = true},
                   [&](float v) { real = v; });
    Time::setTimeScale(0);
    // One real second passes. The unscaled tween spends 0.5 s of it on its delay and is half way;
    // the game-time tween gets no time and stays at its start.
    run(4, 0.25f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 0.5f);
    run(2, 0.25f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(Tween::count(other), 0u);
    EXPECT_EQ(Tween::count(obj), 1u);
}

TEST_F(TweenTest, DelayHoldsThenStartsFromTheValueAtThatMoment) {
    obj.transform().setLocalPosition({0, 0, 0});
    // The start position is not taken here but when the delay runs out, so moves made in between
    // count.
    Tween::moveTo(obj, Vec3{20, 0, 0}, Space::Local,
                  {.time = 1, .delay = 1, .onComplete = [this] { ++completions; }});
    run(3, 0.25f);
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{0, 0, 0}));
    obj.transform().setLocalPosition({10, 0, 0});
    run(1, 0.25f);  // the delay ends: the start is read now
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{10, 0, 0}));
    // Half way from 10 to 20 gives 15; a start read at the call would give 10.
    run(2, 0.25f);
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{15, 0, 0}));
    run(2, 0.25f);
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{20, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, MoveLocalPerAxisBySpeedAndWorldByTime) {
    GameObject& parent = scene.createObject("parent");
    // The parent's offset makes local and world x differ by 100, so mixing up the two spaces
    // cannot pass.
    parent.transform().setPosition({100, 0, 0});
    GameObject& pupil = scene.createObject("pupil", &parent.transform());
    pupil.transform().setLocalPosition({3, 4, 5});
    // Only x and y are set, so the distance is that of (3, 4), which is 5, and z = 5 does not
    // lengthen it. At 10 units a second that takes 0.5 s.
    Tween::moveTo(pupil, AxisValues{.x = 0, .y = 0}, Space::Local,
                  {.speed = 10, .onComplete = [this] { ++completions; }});  // 5 units: 0.5 s
    run(1, 0.25f);
    EXPECT_EQ(pupil.transform().localPosition(), (Vec3{1.5f, 2, 5}));
    pupil.transform().setLocalPosition({1.5f, 2, 7});  // z belongs to someone else
    run(1, 0.25f);
    // z keeps the 7 written from outside: an axis left unset is not written back with the value it
    // had at the start.
    EXPECT_EQ(pupil.transform().localPosition(), (Vec3{0, 0, 7}));
    EXPECT_EQ(completions, 1);

    Tween::moveTo(pupil, Vec3{110, 0, 7}, Space::World, {.time = 1});
    // World x goes from 100 to 110 and is 105 half way, which is 5 relative to the parent.
    run(2, 0.25f);
    EXPECT_EQ(pupil.transform().position(), (Vec3{105, 0, 7}));
    EXPECT_EQ(pupil.transform().localPosition(), (Vec3{5, 0, 7}));
}

TEST_F(TweenTest, StopByNameAndPerObjectNeverComplete) {
    GameObject& other = scene.createObject("other");
    record(obj, {.time = 1, .name = "Sounds/pop"});
    record(other, {.time = 1, .name = "Sounds/pop"});
    // Has no name, so it must survive stopByName and fall to stop(obj).
    record(obj, {.time = 1});
    run(1, 0.25f);
    // Reaches the tweens of that name on both objects, whoever owns them.
    Tween::stopByName("Sounds/pop");
    EXPECT_EQ(Tween::count(obj), 1u);
    EXPECT_EQ(Tween::count(other), 0u);
    Tween::stop(obj);
    EXPECT_EQ(Tween::count(), 0u);
    values.clear();
    // Two seconds, twice the length of the tweens, so one that had survived would have delivered
    // values and completed.
    run(8, 0.25f);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CallbacksMayStopAndStartTweens) {
    GameObject& other = scene.createObject("other");
    std::vector<float> next;
    // The first completion stops a tween that would complete in the same step,
    // and starts a hundred more, which wait for the next step.
    Tween::valueTo(obj, 0.0f, 1.0f,
                   {.time = 0.5f,
                    .onComplete =
                        [&] {
                            ++completions;
                            Tween::stopByName("second");
                            // Adding this many from inside a callback makes the set of tweens grow
                            // while it is being stepped, so the step must not depend on its size
                            // or storage staying put.
                            for (int i = 0; i < 100; ++i)
                                Tween::valueTo(obj, 0.0f, 1.0f, {.time = 0.5f},
                                               [&](float v) { next.push_back(v); });
                        }},
                   [](float) {});
    // Made after the first tween and ending in the same step, so the first one's callback can
    // still stop it.
    record(other, {.time = 0.5f, .name = "second"});
    // A tween that stops itself from its final update: no completion.
    Tween::valueTo(other, 0.0f, 1.0f, {.time = 0.5f, .onComplete = [&] { ++completions; }},
                   [&](float v) {
                       // Relies on the last value being exactly 1. Stopping here must also cancel
                       // the completion that would follow this update.
                       if (v == 1) Tween::stop(other);
                   });
    run(2, 0.25f);
    // The count comes from the first tween alone: "second" was stopped by name and the third
    // stopped itself.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(next.empty());
    EXPECT_EQ(Tween::count(obj), 100u);
    EXPECT_EQ(Tween::count(other), 0u);
    // The first step of the hundred tweens: 0.25 of 0.5 s gives 0.5 for each.
    run(1, 0.25f);
    EXPECT_EQ(next, Floats(100, 0.5f));
    run(1, 0.25f);
    EXPECT_EQ(Tween::count(), 0u);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ReplacedTweenStartsFromTheCurrentValue) {
    Vec2 drawn{1, 1};
    int firstDone = 0, secondDone = 0;
    auto updateScale = [&](Vec2 to, int& done) {
        // Stopping first keeps two tweens from writing to drawn in the same frame, and lets the
        // new one start from whatever the old one last wrote.
        Tween::stop(obj);
        // done is a reference parameter, so the capture refers to firstDone or secondDone, which
        // outlive this call.
        Tween::valueTo(obj, drawn, to, {.time = 0.75f, .onComplete = [&done] { ++done; }},
                       [&](Vec2 v) { drawn = v; });
    };
    updateScale({0.5f, 0.5f}, firstDone);
    // Three frames are 0.375 s, half the time: from 1 to 0.5 that is 0.75, which becomes the start
    // of the next tween.
    run(3, 0.125f);
    EXPECT_EQ(drawn, (Vec2{0.75f, 0.75f}));
    updateScale({0.25f, 0.25f}, secondDone);
    run(3, 0.125f);
    EXPECT_EQ(drawn, (Vec2{0.5f, 0.5f}));
    run(3, 0.125f);
    EXPECT_EQ(drawn, (Vec2{0.25f, 0.25f}));
    // The first tween was replaced half way, so it never reports completion.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenTest, PauseHoldsTheObjectsTweensAndResumeGoesOn) {
    // A breathing value tween paused while a press grows the scale.
    record(obj, {.time = 1});
    run(2, 0.25f);
    // Holds the tweens the object has now. The scale tween made next on the same object is not
    // held, or it could never reach the resume in its completion.
    Tween::pause(obj);
    Tween::scaleTo(obj, AxisValues{.x = 1.5f, .y = 1.5f},
                   {.time = 0.5f, .onComplete = [this] { Tween::resume(obj); }});
    run(2, 0.25f);
    EXPECT_EQ(obj.transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
    // Still two values: the resumed tween takes no step in the frame that resumed it.
    EXPECT_EQ(values, (Floats{0.25f, 0.5f}));
    // Goes on from 0.5, so the paused time is not counted.
    run(2, 0.25f);
    EXPECT_EQ(values, (Floats{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, VolumeReadsItsStartAfterTheDelayAndEndsWithItsTarget) {
    GameObject& controller = scene.createObject("controller");
    FakeSource& source = scene.createObject("source").addComponent<FakeSource>();
    FakeSource& doomed = scene.createObject("doomed").addComponent<FakeSource>();
    // The tween belongs to controller, not to the source it changes; that is why the count is
    // asked of controller below.
    Tween::volumeTo(controller, source, 0,
                    {.time = 1,
                     .delay = 0.5f,
                     .ignoreTimeScale = true,
                     .name = "Sounds/a",
                     .onComplete = [this] { ++completions; }});
    Tween::volumeTo(controller, doomed, 0, {.time = 1, .onComplete = [this] { ++completions; }});
    run(1, 0.25f);
    source.level = 0.6f;
    // This tween has no delay, so a quarter of the way from 0.8 to 0 has already been covered.
    EXPECT_EQ(doomed.level, 0.6f);
    // Destroys the target while the owner lives on. The tween must end without touching the target
    // again and without a completion.
    scene.destroy(doomed.gameObject());
    // One second since the start, less the 0.5 s delay, leaves half the run. The start is the 0.6
    // set during the delay, not the 0.8 at the call.
    run(3, 0.25f);  // half way from 0.6
    EXPECT_FLOAT_EQ(source.level, 0.3f);
    EXPECT_EQ(Tween::count(controller), 1u);
    run(3, 0.25f);
    EXPECT_EQ(source.level, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyedOwnerDropsTheTweenAndGoneCallbackTargetSkipsCallbacks) {
    record(obj, {.time = 1});
    run(1, 0.25f);
    scene.destroy(obj);
    run(4, 0.25f);
    EXPECT_EQ(values, (Floats{0.25f}));
    EXPECT_EQ(Tween::count(), 0u);

    // The pattern sprite's tween calls back on the figure; the figure goes first.
    GameObject& figure = scene.createObject("figure");
    GameObject& pattern = scene.createObject("pattern");
    values.clear();
    // The owner is pattern, but the callbacks belong to figure, so their lifetime is tied to
    // figure as well.
    record(pattern, {.time = 1, .callbackTarget = figure});
    Tween::moveTo(pattern, Vec3{4, 0, 0}, Space::Local,
                  {.time = 1, .onComplete = [this] { ++completions; }, .callbackTarget = figure});
    run(2, 0.25f);
    scene.destroy(figure);
    // The tweens outlive the figure: the move still reaches 4, while value callbacks and
    // completions no longer run.
    run(3, 0.25f);
    EXPECT_EQ(values, (Floats{0.25f, 0.5f}));
    EXPECT_EQ(pattern.transform().localPosition(), (Vec3{4, 0, 0}));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, NamedStopPauseAndResumeTouchOnlyThatNameOnThatObject) {
    GameObject& other = scene.createObject("other");
    record(obj, {.time = 1, .name = "breath"});
    // The same name on another object, which must not be affected by the calls on obj.
    record(other, {.time = 1, .name = "breath"});
    Tween::scaleTo(obj, AxisValues{.x = 2.0f}, {.time = 1, .name = "press"});
    run(1, 0.25f);

    // The press runs on while the breathing on this object waits.
    Tween::pause(obj, "breath");
    // Only the other object adds a value, 0.5. The scale goes from 1 to 2 and is at 1.5 after two
    // quarters.
    run(1, 0.25f);
    EXPECT_EQ(values, (Floats{0.25f, 0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, 1.5f);

    // Stopping leaves the scale where it is; it neither jumps to 2 nor goes back to 1.
    Tween::stop(obj, "press");
    Tween::resume(obj, "breath");
    // obj goes on from 0.25 to 0.5 while other, which never paused, reaches 0.75.
    run(1, 0.25f);
    EXPECT_EQ(values, (Floats{0.25f, 0.25f, 0.5f, 0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, 1.5f);
    EXPECT_EQ(Tween::count(obj), 1u);
    EXPECT_EQ(Tween::count(other), 1u);
}

// A running tween keeps the scene busy; waiting ones wake it when their delay
// ends, on their own clock; paused ones never do.
TEST_F(TweenTest, TweensKeepTheSceneBusyOnlyWhileRunning) {
    EXPECT_TRUE(scene.isIdle());
    record(obj, {.time = 0.1f, .delay = 0.5f});
    GameObject& other = scene.createObject("other");
    record(other, {.time = 0.1f, .delay = 0.25f, .ignoreTimeScale = true});
    // Real seconds until the scene has to wake, whichever clock the waiting tween follows.
    auto wait = [&] { return scene.nextWakeTime() - scene.clocks().realtime; };
    // The nearer of the two delays decides.
    EXPECT_NEAR(wait(), 0.25, 1e-4);
    Tween::pause(other);
    EXPECT_NEAR(wait(), 0.5, 1e-4);
    // At half speed the 0.5 s of game time left on obj take 1 s of real time.
    scene.clocks().timeScale = 0.5f;
    EXPECT_NEAR(wait(), 1.0, 1e-4);
    Tween::pause(obj);
    EXPECT_TRUE(scene.isIdle());
    // With both tweens paused nothing is due, and the wake time is infinite rather than zero or in
    // the past.
    EXPECT_EQ(scene.nextWakeTime(), std::numeric_limits<double>::infinity());

    scene.clocks().timeScale = 1;
    Tween::resume(obj);
    // 26 frames are 0.52 s: past the 0.5 s delay but short of the end at 0.6 s.
    run(26, 0.02f);  // the delay is over: the run has begun
    EXPECT_FALSE(scene.isIdle());
    run(5, 0.02f);
    // One completion, from obj; the tween on other is still paused and does not keep the scene
    // busy.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scene.isIdle());
}
