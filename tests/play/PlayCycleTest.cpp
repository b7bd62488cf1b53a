// SPDX-License-Identifier: GPL-3.0-or-later
// One whole cycle of the play modes from one figure of the start size, with
// the play rules checked on every frame.

#include <cmath>

#include "PlaySceneFixture.h"

namespace {

class PlayCycleTest : public PlaySceneTest {
protected:
    // Taps figures that the mode can act on, until the mode changes (or too many taps).
    void tapFiguresUntilModeChanges(PlayMode from, int limit) {
        const PlayedBy playedBy = playModeRules(from).playedBy;
        for (int i = 0; i < limit && mode() == from; ++i) {
            Figure* target = figure(count() - 1);
            for (const RosterEntry& e : game->roster) {
                const Face* face = e.figure->face;
                if (playedBy == PlayedBy::TouchingSplittableFigures && !e.figure->canSplit())
                    continue;
                if (playedBy == PlayedBy::TouchingCalmFigures && face && face->isLaughing())
                    continue;
                target = e.figure;
            }
            tap(target, 20);
        }
    }
};

}  // namespace

TEST_F(PlayCycleTest, AWholeCycleSplitsRemovesRefillsAndMergesBackToOneFigure) {
    ASSERT_EQ(count(), 1u);
    const float start = game->sizes.start().x;
    EXPECT_FLOAT_EQ(start, 0.5f);
    EXPECT_EQ(mode(), PlayMode::ChangeFigure);

    // Seven shape changes: each touch puts a figure of another template in its place.
    for (int i = 0; i < 7; ++i) {
        Figure* before = figure(0);
        tap(before, 10);
        ASSERT_EQ(count(), 1u);
        EXPECT_NE(figure(0)->templateId(), before->templateId());
    }
    ASSERT_EQ(mode(), PlayMode::ChangePattern);
    // The mode's entry changed the figure at once, with a pattern; its face is hidden.
    EXPECT_NE(figure(0)->paint->patternId(), 0);
    EXPECT_FALSE(figure(0)->face->isShown);

    // Then the touches go spin, change, spin, change, spin, change.
    for (int i = 0; i < 6; ++i) {
        Figure* before = figure(0);
        const int rotates = sounds(SoundId::Rotate);
        tap(before, 10);
        const bool spun = i % 2 == 0;
        EXPECT_EQ(figure(0) == before, spun) << "touch " << i;
        EXPECT_EQ(sounds(SoundId::Rotate) > rotates, spun) << "touch " << i;
    }
    ASSERT_EQ(mode(), PlayMode::SplitAll);

    // Seven splits make eight figures of the smallest size, and the seventh ends the mode.
    tapFiguresUntilModeChanges(PlayMode::SplitAll, 40);
    ASSERT_EQ(mode(), PlayMode::RemoveFigure);
    frames(50);  // the size animations end
    ASSERT_EQ(count(), 8u);
    for (const RosterEntry& e : game->roster) EXPECT_NEAR(e.figure->size().x, 0.17678f, 1e-4f);
    EXPECT_EQ(limit(PlayMode::RemoveFigure), 8);
    EXPECT_EQ(limit(PlayMode::AddFigure), 7);

    // Eight removals empty the field.
    for (int i = 0; i < 8; ++i) tap(figure(count() - 1), 5);
    ASSERT_EQ(count(), 0u);
    ASSERT_EQ(mode(), PlayMode::AddFigure);

    // Seven touches on empty space add seven figures of equal size.
    for (int i = 0; i < 7; ++i) tapEmpty(20);
    ASSERT_EQ(mode(), PlayMode::Swallow);
    ASSERT_EQ(count(), 7u);
    for (const RosterEntry& e : game->roster)
        EXPECT_NEAR(e.figure->size().x, std::sqrt(start * start / 7), 1e-4f);

    // The arrow keys throw the figures against the walls and each other until one is left.
    for (int step = 0; step < 200 && mode() == PlayMode::Swallow; ++step) {
        static constexpr engine::Key kKeys[] = {engine::Key::Left, engine::Key::Up,
                                                engine::Key::Right, engine::Key::Down};
        for (int k = 0; k < 4; ++k) next().setKey(kKeys[k], k == step % 4);
        frames(45);
    }
    for (engine::Key k :
         {engine::Key::Left, engine::Key::Up, engine::Key::Right, engine::Key::Down})
        next().setKey(k, false);
    ASSERT_EQ(mode(), PlayMode::Face);
    ASSERT_EQ(count(), 1u);

    tapFiguresUntilModeChanges(PlayMode::Face, 10);
    ASSERT_EQ(mode(), PlayMode::FaceShake);
    tapFiguresUntilModeChanges(PlayMode::FaceShake, 40);
    ASSERT_EQ(mode(), kFirstPlayMode) << "the cycle starts again";

    frames(50);
    EXPECT_NEAR(sumOfSquaredSizes(*game), start * start, 1e-4f);
}
