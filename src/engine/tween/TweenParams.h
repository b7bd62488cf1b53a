// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of one tween, as a definition struct with defaults:
//   Tween::moveTo(obj, AxisValues{.x = 0, .y = 0}, Space::Local,
//                 {.time = 0.2f, .onComplete = done});

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenParams {
    float time = 1;   // seconds of the run (after the delay); 0 or less ends on the first step
    float speed = 0;  // when above 0: units per second instead of `time`; the duration is
                      // the distance from start to end over speed, taken when the run starts
    float delay = 0;  // seconds before the run starts, on the tween's own clock
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  // run on unscaled frame time instead of game time
    std::string name{};            // for stopByName; empty: unnamed
    // Runs once after the final update; never for a tween that was stopped or whose
    // object is gone. A parameter travels in the closure.
    std::function<void()> onComplete{};
    // Where the update and completion callbacks belong, when not on the tweened object:
    // once it is destroyed the callbacks are skipped (the tween itself runs on). It must
    // be alive when the tween is made.
    Ref<GameObject> callbackTarget{};
};

// Which space a move works in: the transform's local position or its world position.
enum class Space : std::uint8_t { Local, World };

// Targets for some of x, y and z; the axes left empty are not touched.
struct AxisValues {
    std::optional<float> x{}, y{}, z{};

    static AxisValues all(Vec3 v) { return {v.x, v.y, v.z}; }
};

}  // namespace engine
