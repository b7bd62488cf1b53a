#pragma once
// The cycle of the eight play modes: each counts its actions and ends at its
// limit (−1: never by counting; 0: skipped), then the next mode begins.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

enum class PlayMode : std::int32_t {
    ChangeFigure = 0,
    ChangePattern = 1,
    SplitAll = 2,
    RemoveFigure = 3,
    AddFigure = 4,
    Swallow = 5,
    Face = 6,
    FaceShake = 7,
};
inline constexpr int kPlayModeCount = 8;

class PlayModeCycle {
public:
    using ModeChangeHandler = std::function<void()>;

    // Called after every mode change.
    ModeChangeHandler onModeChange;

    // x: actions counted in the mode since the last change; y: the mode's limit.
    std::array<engine::Vec2, 8>& counts() { return counts_; }
    const std::array<engine::Vec2, 8>& counts() const { return counts_; }
    PlayMode mode() const { return mode_; }
    // Sets the mode and clears the counts, without skipping and without the callback.
    void setMode(PlayMode value);

    // Counts one action of the current mode; at its limit the next mode begins.
    void countAction();
    // The next mode with a limit other than 0, after the last the first again.
    void advance();
    int actionCount() const;

private:
    void clearCounts();

    PlayMode mode_ = PlayMode::ChangeFigure;
    std::array<engine::Vec2, 8> counts_{
        {{0, 7}, {0, 7}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, 10}, {0, 5}}};
};
