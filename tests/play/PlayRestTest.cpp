// SPDX-License-Identifier: GPL-3.0-or-later
// The field at rest: left alone it falls asleep and only blinks change the
// picture; a touch, key or tilt brings it back at once. And parked figures
// sleep in the pool, drawing and animating nothing, and come back as they were.

#include <algorithm>
#include <map>
#include <memory>

#include "PlaySceneFixture.h"
#include "engine/render/Graphics.h"
#include "engine/tween/TweenSystem.h"
#include "looks/Eyes.h"

namespace {

class PlayRestTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        graphics = &scene.addService<engine::Graphics>(
            scene, std::make_unique<engine::NullBackend>(1280, 720));
    }

    // Some figures in play, spinning and drifting from the touches that made them.
    void play() {
        tap(figure(0));
        setMode(PlayMode::AddFigure);
        for (int i = 0; i < 3; ++i) tapEmpty();
        ASSERT_EQ(count(), 4u);
    }
    // Frames until the field rests and the scene waits; false after a minute.
    bool restUntilIdle() {
        for (int i = 0; i < 3600; ++i) {
            frames(1);
            if (game->isResting() && scene.isIdle()) return true;
        }
        return false;
    }
    // The faces in play that blink now.
    std::vector<bool> blinks() const {
        std::vector<bool> out;
        for (const RosterEntry& e : game->roster) {
            const engine::BoneAnimation& anim = *e.figure->face->animation.get();
            out.push_back(anim.isPlaying("Eye_Clip") || anim.isPlaying("OneEye_Clip"));
        }
        return out;
    }
    bool blinking() const {
        const std::vector<bool> b = blinks();
        return std::find(b.begin(), b.end(), true) != b.end();
    }
    // The frames of the looping clips playing on the faces in play.
    std::map<std::pair<const Face*, std::string>, float> loopFrames() const {
        std::map<std::pair<const Face*, std::string>, float> out;
        for (const RosterEntry& e : game->roster) {
            const engine::BoneAnimation& anim = *e.figure->face->animation.get();
            for (const engine::AnimationClip& clip : anim.data()->clips)
                if (clip.loop && anim.isPlaying(clip.name))
                    out[{e.figure->face, clip.name}] = anim.state(clip.name)->frame;
        }
        return out;
    }

    engine::Graphics* graphics = nullptr;
};

}  // namespace

TEST_F(PlayRestTest, LeftAloneTheFieldFallsAsleepAndOnlyBlinksAreDrawn) {
    play();
    const double touched = scene.clocks().realtime;
    ASSERT_TRUE(restUntilIdle());
    EXPECT_GE(scene.clocks().realtime - touched, game->restDelay);
    for (const RosterEntry& e : game->roster) {
        EXPECT_FALSE(e.figure->body->isAwake());
        EXPECT_TRUE(e.figure->face->isResting());
    }
    EXPECT_EQ(scene.service<engine::TweenSystem>().count(), 0u);

    const auto held = loopFrames();
    EXPECT_GE(held.size(), 4u);
    int started = 0, drawn = 0;
    bool blinkedBefore = false;
    for (int i = 0; i < 600; ++i) {  // ten seconds
        const std::vector<bool> before = blinks();
        const bool wasBlinking = blinking();
        const std::uint64_t presented = graphics->presentedFrames();
        frames(1);
        // A blink's frames, and the one after it, where the held emotion's eyes come back.
        if (graphics->presentedFrames() != presented) {
            EXPECT_TRUE(blinkedBefore || wasBlinking || blinking()) << i;
            ++drawn;
        }
        if (!wasBlinking && !blinking()) {
            EXPECT_TRUE(scene.isIdle()) << i;
        }
        const std::vector<bool> after = blinks();
        for (std::size_t f = 0; f < after.size(); ++f) started += after[f] && !before[f];
        blinkedBefore = wasBlinking;
    }
    EXPECT_GE(started, 8);
    // A blink of 0.3 s at its clip's 30 frames a second, and the picture after it.
    EXPECT_LE(drawn, 11 * started);
    EXPECT_EQ(loopFrames(), held);
}

TEST_F(PlayRestTest, TheFirstTouchKeyOrTiltEndsTheRestAtOnce) {
    play();
    struct Case {
        const char* what;
        std::function<void()> input;
    };
    float tilt = 0;
    const std::vector<Case> cases{
        {"a tap",
         [&] {
             tapScreen({640, 360}, 0);
         }},
        {"an arrow key", [&] { next().setKey(engine::Key::Left, true); }},
        {"another key",
         [&] { next().keysDown[static_cast<std::size_t>(engine::Key::Space)] = true; }},
        {"a tilt", [&] { next().acceleration.x = tilt += 0.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(restUntilIdle());
        const auto held = loopFrames();
        c.input();
        frames(1);
        EXPECT_FALSE(game->isResting());
        EXPECT_FALSE(scene.isIdle());
        for (const RosterEntry& e : game->roster) EXPECT_FALSE(e.figure->face->isResting());
        frames(1);
        for (const auto& [clip, frame] : loopFrames())
            if (held.count(clip)) {
                EXPECT_NE(frame, held.at(clip)) << clip.second;
            }
        next().setKey(engine::Key::Left, false);
    }

    // The sensor's jitter is no tilt: the field sleeps on.
    ASSERT_TRUE(restUntilIdle());
    for (int i = 0; i < 120; ++i) {
        next().acceleration.x = tilt + (i % 2 ? 0.02f : -0.02f);
        frames(1);
        EXPECT_TRUE(game->isResting());
    }
    for (const RosterEntry& e : game->roster) EXPECT_FALSE(e.figure->body->isAwake());
}

TEST_F(PlayRestTest, ParkedFiguresSleepAndComeBackAsTheyWere) {
    // Face and sprites switched on; false when all are off; a mix fails.
    const auto looksOn = [](const Figure* f) {
        const FigurePaint& p = *f->paint;
        int on = f->face->gameObject().activeInHierarchy();
        for (const auto* s : {&p.bodySprite, &p.spotSprite, &p.patternSprite, &p.borderSprite})
            on += s->get()->gameObject().activeInHierarchy();
        EXPECT_TRUE(on == 0 || on == 5) << on;
        return on == 5;
    };
    for (const auto& list : game->pool.parkedLists())
        for (const Figure* f : list) EXPECT_FALSE(looksOn(f));
    Figure* first = figure(0);
    Face* face = first->face;
    EXPECT_TRUE(looksOn(first));
    frames(30);
    const engine::BoneAnimation& anim = *face->animation.get();
    const auto shown = [&](const char* bone) {
        return anim.shownTexture(anim.boneIndex(bone)).name();
    };
    const std::string pupil = shown("PupilL"), eye = shown("EyeL");
    const bool female = face->eyes->isFemale;

    game->park(first);
    EXPECT_FALSE(looksOn(first));
    // Out of the trigger tests, as the pool's own figures are.
    EXPECT_FALSE(first->trigger->gameObject().activeInHierarchy());
    const auto parkedFrames = [&] {
        std::vector<float> out;
        for (const engine::AnimationClip& clip : anim.data()->clips)
            out.push_back(anim.state(clip.name)->frame);
        return out;
    };
    const std::vector<float> atParking = parkedFrames();
    frames(120);
    EXPECT_EQ(parkedFrames(), atParking);

    // Back in play (the template's parked figures come out oldest first).
    Figure* back = nullptr;
    // Taken straight out of the pool, the figures wait at the parking place.
    while (back != first) back = game->takeFigure(first->templateId());
    EXPECT_TRUE(looksOn(first));
    EXPECT_TRUE(first->trigger->gameObject().activeInHierarchy());
    EXPECT_TRUE(face->isShown);
    frames(1, false);
    EXPECT_EQ(shown("PupilL"), pupil);
    EXPECT_EQ(shown("EyeL"), eye);
    EXPECT_EQ(face->eyes->isFemale, female);
    EXPECT_NE(parkedFrames(), atParking);
}
