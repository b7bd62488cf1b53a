// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an Animator plays: named states, each a tween of its element's offset,
// scale and opacity, and the transitions between them, chosen by boolean
// parameters. Shared by every animator that plays it.
//
//   AnimatorController{
//       .states = {{.name = "Hidden", .time = 0.3f, .to = {.opacity = 0.0f}},
//                  {.name = "Shown", .time = 0.3f, .to = {.opacity = 1.0f}}},
//       .transitions = {{.from = "Hidden", .to = "Shown", .when = {{"isShown", true}}},
//                       {.from = "Shown", .to = "Hidden", .when = {{"isShown", false}}}},
//       .defaultState = "Hidden"};

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

// Values of an element's animated fields; those left empty are not touched.
struct AnimatorPose {
    std::optional<Vec2> offset{};  // canvas units from the element's laid-out place
    std::optional<Vec2> scale{};
    std::optional<float> opacity{};
};

struct AnimatorState {
    std::string name{};
    float time = 0;  // seconds of unscaled time from `from` to `to`; 0: at once
    Ease ease = Ease::Linear;
    AnimatorPose from{};  // set on entering; fields left empty start where the element is
    AnimatorPose to{};    // fields left empty stay where they started
};

struct AnimatorCondition {
    std::string parameter{};
    bool value = true;
};

struct AnimatorTransition {
    std::string from{};  // empty: from any state, except into the state already playing
    std::string to{};
    std::vector<AnimatorCondition> when{};  // every one must hold
    bool afterEnd = false;                  // only once `from` has played to its end
};

struct AnimatorController {
    std::vector<AnimatorState> states{};
    // Tried in order; the first that applies is taken.
    std::vector<AnimatorTransition> transitions{};
    std::string defaultState{};  // entered before the first frame; empty: the first state

    const AnimatorState* findState(std::string_view name) const {
        for (const AnimatorState& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
};

}  // namespace engine
