// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cycle of the play modes: each counts its actions and ends at its limit
// (−1: never by counting; 0: skipped), then the next mode begins.

#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "play/PlayModes.h"

class PlayModeCycle {
public:
    using ModeChangeHandler = std::function<void()>;
    // Per mode, x: actions counted since the last change; y: the mode's limit.
    using Counts = std::array<engine::Vec2, kPlayModeCount>;

    // Called after every mode change.
    ModeChangeHandler onModeChange;

    Counts& counts() { return counts_; }
    const Counts& counts() const { return counts_; }
    PlayMode mode() const { return mode_; }
    // Sets the mode and clears the counts, without skipping and without the callback.
    void setMode(PlayMode value);

    // Counts one action of the current mode; at its limit the next mode begins.
    void countAction();
    // The next mode with a limit other than 0, after the last the first again.
    void advance();
    int actionCount() const;

private:
    static Counts startCounts();
    void clearCounts();

    PlayMode mode_ = kFirstPlayMode;
    Counts counts_ = startCounts();
};
