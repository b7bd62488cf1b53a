// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play/PlayModeCycle.h"

namespace {

// Runs a mode cycle through counted actions and explicit advances, checking where it lands, what
// its action count becomes and how often it reports a change. Limits are set through the reference
// returned here, the y of a mode's entry in counts(), so a test can shorten a mode or rule it out.
// The last test checks that the printed mode names are distinct and known.
float& limit(PlayModeCycle& cycle, PlayMode mode) {
    return cycle.counts()[static_cast<std::size_t>(mode)].y;
}

}  // namespace

TEST(PlayModeCycle, AModeEndsAtItsLimitAndTheNextOneStartsCountingAfresh) {
    PlayModeCycle cycle;
    int changes = 0;
    cycle.onModeChange = [&] { ++changes; };
    // With a limit of 2 the first action leaves the mode in place at a count of 1. The second
    // reaches the limit, so the next mode starts at 0 and one change is reported.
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
    // Index kPlayModeCount - 2. With the last and first modes ruled out, one advance from here
    // must cross the end and stop at index 1.
    const PlayMode beforeLast = static_cast<PlayMode>(kPlayModeCount - 2);
    const PlayMode second = static_cast<PlayMode>(1);
    const Case cases[] = {
        {PlayMode::RemoveFigure, {}, PlayMode::AddFigure},
        {PlayMode::RemoveFigure, {PlayMode::AddFigure, PlayMode::Swallow}, PlayMode::Face},
        {kLastPlayMode, {}, kFirstPlayMode},
        {beforeLast, {kLastPlayMode, kFirstPlayMode}, second},
    };
    for (const Case& c : cases) {
        PlayModeCycle cycle;
        int changes = 0;
        cycle.onModeChange = [&] { ++changes; };
        for (const PlayMode m : c.skipped) limit(cycle, m) = 0;
        cycle.setMode(c.from);
        // Raises the count first, so the 0 expected after advance() is a real reset.
        cycle.countAction();
        cycle.advance();
        EXPECT_EQ(cycle.mode(), c.to) << "from " << c.from;
        EXPECT_EQ(cycle.actionCount(), 0);
        // One call however many modes were passed over: skipped modes are not announced.
        EXPECT_EQ(changes, 1);
    }
}

// From its start, the cycle takes every mode in turn with the limits of the rules.
TEST(PlayModeCycle, AFreshCycleTakesEveryModeInTurnWithTheLimitsOfItsRules) {
    PlayModeCycle cycle;
    for (int i = 0; i < kPlayModeCount; ++i) {
        const auto mode = static_cast<PlayMode>(i);
        // Holds only while no mode's rules give a limit of 0, since advance() would skip such a
        // mode and shift the rest.
        EXPECT_EQ(cycle.mode(), mode);
        EXPECT_EQ(cycle.counts()[static_cast<std::size_t>(i)].y, playModeRules(mode).limit) << mode;
        cycle.advance();
    }
    EXPECT_EQ(cycle.mode(), kFirstPlayMode);
}

TEST(PlayModeCycle, EveryModeHasANameOfItsOwn) {
    std::set<std::string> names;
    for (int i = 0; i < kPlayModeCount; ++i) {
        const auto mode = static_cast<PlayMode>(i);
        std::ostringstream printed;
        printed << mode;
        EXPECT_EQ(printed.str(), playModeName(mode));
        EXPECT_NE(printed.str(), "?");
        EXPECT_TRUE(names.insert(printed.str()).second) << printed.str() << " twice";
    }
    EXPECT_EQ(testing::PrintToString(PlayMode::ChangeFigure), "change_figure");
    // One past the last mode prints as "?", which is why no real mode may print that.
    EXPECT_STREQ(playModeName(static_cast<PlayMode>(kPlayModeCount)), "?");
}
