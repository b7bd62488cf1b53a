/*
 * Drives a PlayModeCycle on its own, without a scene, by counting actions, setting the mode
 * directly and advancing. Limits are written straight into the cycle's counts before the step that
 * depends on them. A callback tallies the reported mode changes, so the tests check the resulting
 * mode, the cleared count and the number of reports together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "play/PlayModeCycle.h"

namespace {

// Returns a reference, so assigning to the result changes the cycle's own limit.
float& limit(PlayModeCycle& cycle, PlayMode mode) {
    return cycle.counts()[static_cast<std::size_t>(mode)].y;
}

}  // namespace

TEST(PlayModeCycle, AModeEndsAtItsLimitAndTheNextOneStartsCountingAfresh) {
    PlayModeCycle cycle;
    int changes = 0;
    cycle.onModeChange = [&] { ++changes; };
    limit(cycle, PlayMode::ChangeFigure) = 2;
    cycle.countAction();
    EXPECT_EQ(cycle.mode(), PlayMode::ChangeFigure);
    EXPECT_EQ(cycle.actionCount(), 1);
    cycle.countAction();
    EXPECT_EQ(cycle.mode(), PlayMode::ChangePattern);
    EXPECT_EQ(cycle.actionCount(), 0);
    EXPECT_EQ(changes, 1);

    // −1: counting never ends it.
    cycle.setMode(PlayMode::SplitAll);
    for (int i = 0; i < 50; ++i) cycle.countAction();
    EXPECT_EQ(cycle.mode(), PlayMode::SplitAll);
    EXPECT_EQ(changes, 1);  // setting the mode calls nobody
}

// Modes with a limit of 0 are skipped, also over the end of the cycle, where
// it starts again at the first mode.
TEST(PlayModeCycle, AdvanceSkipsModesLimitedToZeroAndWrapsAround) {
    struct Case {
        PlayMode from;
        std::vector<PlayMode> skipped;
        PlayMode to;
    };
    const Case cases[] = {
        {PlayMode::RemoveFigure, {}, PlayMode::AddFigure},
        {PlayMode::RemoveFigure, {PlayMode::AddFigure, PlayMode::Swallow}, PlayMode::Face},
        {PlayMode::FaceShake, {}, PlayMode::ChangeFigure},
        {PlayMode::Face, {PlayMode::FaceShake, PlayMode::ChangeFigure}, PlayMode::ChangePattern},
    };
    for (const Case& c : cases) {
        PlayModeCycle cycle;
        int changes = 0;
        cycle.onModeChange = [&] { ++changes; };
        for (const PlayMode m : c.skipped) limit(cycle, m) = 0;
        cycle.setMode(c.from);
        // Leaves a count of 1 for advance to clear. It must stay below the starting mode's limit,
        // or the mode would already end here and advance would go one mode too far.
        cycle.countAction();
        cycle.advance();
        EXPECT_EQ(cycle.mode(), c.to) << static_cast<int>(c.from);
        EXPECT_EQ(cycle.actionCount(), 0);
        // Skipped modes are not reported: from RemoveFigure past two modes to Face is still one
        // change.
        EXPECT_EQ(changes, 1);
    }
}
