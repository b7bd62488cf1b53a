#pragma once
// The cycle of the eight play modes: each counts its actions and ends at its
// limit (−1: never by counting; 0: skipped), then the next mode begins.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

enum class GAME_TYPE : std::int32_t {
    change_figure = 0,
    change_pattern = 1,
    total_disintegration = 2,
    remove_figure = 3,
    add_figure = 4,
    absorb = 5,
    face = 6,
    face_shake = 7,
    COUNT = 8,
};

class ActionTypeStruct {
public:
    using actionActionTypeStruct = std::function<void()>;

    // Called after every mode change.
    actionActionTypeStruct OnActiontSructChangeGameType;

    // x: actions counted in the mode since the last change; y: the mode's limit.
    std::array<engine::Vec2, 8>& CountGameArr() { return countGameArr; }
    const std::array<engine::Vec2, 8>& CountGameArr() const { return countGameArr; }
    GAME_TYPE CurrentGameType() const { return currentGameType; }
    // Sets the mode and clears the counts, without skipping and without the callback.
    void CurrentGameType(GAME_TYPE value);

    // Counts one action of the current mode; at its limit the next mode begins.
    void AddCurrentActionCount();
    // The next mode with a limit other than 0, after the last the first again.
    void SetNextGameType();
    int GetCurrentActionCount() const;

private:
    void ClearActionCount();

    GAME_TYPE currentGameType = GAME_TYPE::change_figure;
    std::array<engine::Vec2, 8> countGameArr{
        {{0, 7}, {0, 7}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, 10}, {0, 5}}};
};
