// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey over the real play scene: the stream it feeds, and the two ways
// it fails a run (a broken play rule, a play mode that never changes).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Monkey.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "play/PlaySceneFixture.h"

namespace {

class MonkeyTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        graphics = &scene.addService<engine::Graphics>(
            scene, std::make_unique<engine::NullBackend>(1280, 720));
    }
    Monkey& add(MonkeyDef def) {
        return scene.createObject("Monkey").addComponent<Monkey>(
            *game, def, [this](const std::string& line) { failures.push_back(line); });
    }
    void run(Monkey& monkey, int frameCount) {
        for (int i = 0; i < frameCount; ++i) {
            frames(1, false);
            monkey.checkFrame();
        }
    }

    engine::Graphics* graphics = nullptr;
    std::vector<std::string> failures;
};

}  // namespace

TEST_F(MonkeyTest, FeedsMostlyGesturesAndKeepsThePlayRules) {
    Monkey& monkey = add({.seed = 3});
    run(monkey, 1500);
    const MonkeyCounts& c = monkey.counts();
    EXPECT_FALSE(monkey.failed()) << (failures.empty() ? "" : failures[0]);
    EXPECT_GT(c.taps, 0);
    EXPECT_GT(c.oneFrameClicks, 0);
    EXPECT_GT(c.cancelledTouches, 0);
    EXPECT_GT(c.drags, 0);
    EXPECT_GT(c.multiTouches, 0);
    EXPECT_GT(c.keyPresses, 0);
    EXPECT_GT(c.tilts, 0);
    EXPECT_GT(c.resizes, 0);
    EXPECT_GT(c.modeChanges, 0);
    EXPECT_GT(c.taps + c.drags, c.keyPresses + c.tilts + c.resizes + c.pauses);
    // A resize holds from one frame to the next: the drawing surface follows it,
    // and the camera's aspect follows the screen.
    EXPECT_EQ(graphics->backend().width(), engine::Screen::width());
    EXPECT_EQ(graphics->backend().height(), engine::Screen::height());
    EXPECT_FLOAT_EQ(
        engine::Camera::main()->aspect(),
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()));
}

TEST_F(MonkeyTest, APlayModeThatNeverChangesFailsTheRunOnce) {
    Monkey& monkey = add({.seed = 3, .stuckSeconds = 0.5});
    // Nothing the monkey does can end the mode: every figure has gone.
    while (count() > 0) game->removeFromRoster(figure(0));
    setMode(PlayMode::Swallow);
    run(monkey, 20);
    EXPECT_FALSE(monkey.failed());
    run(monkey, 300);
    EXPECT_TRUE(monkey.counts().stuck);
    EXPECT_TRUE(monkey.failed());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("absorb has not changed"), std::string::npos) << failures[0];
    EXPECT_NE(monkey.summary().find("stuck"), std::string::npos);
}

TEST_F(MonkeyTest, ABrokenPlayRuleIsCountedEveryFrameAndShownTenTimes) {
    Monkey& monkey = add({.seed = 3});
    game->pool.parkedLists()[0].front()->transform().setPosition(
        {10, 10, 0});               // a parked figure wanders off
    engine::Time::setTimeScale(0);  // nothing puts it back
    run(monkey, 30);
    EXPECT_GE(monkey.counts().brokenRules, 30);
    EXPECT_EQ(failures.size(), 10u);
    EXPECT_NE(failures[0].find("parked away from the parking place"), std::string::npos)
        << failures[0];
}
