// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuAnimations.h"

#include <string>
#include <vector>

using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Ease;
using engine::Vec2;

namespace {

constexpr float kScreenShowSeconds = 0.3f;
constexpr float kScreenHideSeconds = 0.2f;
// A hidden screen is 6 % larger, so it shrinks into place when shown and grows when it leaves.
constexpr float kHiddenScreenScale = 1.06f;

constexpr float kIntroSeconds = 0.45f;
constexpr float kIntroStartScale = 0.4f;
// Also the time of the "Normal" state.
constexpr float kPressSeconds = 0.08f;
constexpr float kReleaseSeconds = 0.3f;
constexpr float kBreathSeconds = 1.0f;  // each half of a breath
constexpr float kBreathStretch = 0.04f;
constexpr float kBreathOutSeconds = 0.5f;  // from a breath to the button's own shape

}  // namespace

// Two states driven by one flag, starting in "Hidden", so a screen stays invisible until its
// parameter is set to true.
std::shared_ptr<const AnimatorController> screenAnimations() {
    const std::string shown = kScreenShownParameter;
    return std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{.name = "Hidden",
                    .time = kScreenHideSeconds,
                    .ease = Ease::EaseInQuad,
                    .to = {.scale = Vec2{kHiddenScreenScale, kHiddenScreenScale}, .opacity = 0.0f}},
                   {.name = "Shown",
                    .time = kScreenShowSeconds,
                    .ease = Ease::EaseOutCubic,
                    .to = {.scale = Vec2{1, 1}, .opacity = 1.0f}}},
        .transitions = {{.from = "Hidden", .to = "Shown", .when = {{shown, true}}},
                        {.from = "Shown", .to = "Hidden", .when = {{shown, false}}}},
        .defaultState = "Hidden"});
}

// Builds four states for every button and adds the three breathing ones on request. The
// transitions refer to states by name, so renaming a state means changing both.
std::shared_ptr<const AnimatorController> buttonAnimations(const ButtonMotionDef& def) {
    // Both axes shrink alike: the default def gives 0.88 by 0.88.
    const Vec2 rest{1, 1}, pressed{def.pressedScale, def.pressedScale};
    std::vector<AnimatorState> states{
        {.name = "ButtonStartAnim",
         .time = kIntroSeconds,
         .ease = Ease::EaseOutBack,
         .from = {.scale = Vec2{kIntroStartScale, kIntroStartScale}, .opacity = 0.0f},
         .to = {.scale = rest, .opacity = 1.0f}},
        {.name = "Normal", .time = kPressSeconds, .to = {.scale = rest, .opacity = 1.0f}},
        {.name = "Down",
         .time = kPressSeconds,
         .ease = Ease::EaseOutQuad,
         .to = {.scale = pressed}},
        {.name = "Up", .time = kReleaseSeconds, .ease = Ease::EaseOutBack, .to = {.scale = rest}},
    };
    // The first transition names no state to leave, so a press is taken up wherever the button is,
    // in its intro or in the middle of a breath. The release is only heeded in "Down".
    std::vector<AnimatorTransition> transitions{
        {.to = "Down", .when = {{"isUp", true}}},
        {.from = "Down", .to = "Up", .when = {{"isDown", true}}},
    };
    if (def.breathes) {
        const std::string resting = kMenuRestingParameter;
        // 1.04 and 0.96: what one side gains the other loses, so the button's area hardly changes.
        const float wide = 1 + kBreathStretch, narrow = 1 - kBreathStretch;
        states.push_back({.name = "BreatheWide",
                          .time = kBreathSeconds,
                          .ease = Ease::EaseInOutSine,
                          .to = {.scale = Vec2{wide, narrow}}});
        states.push_back({.name = "BreatheTall",
                          .time = kBreathSeconds,
                          .ease = Ease::EaseInOutSine,
                          .to = {.scale = Vec2{narrow, wide}}});
        states.push_back({.name = "BreathHeld",
                          .time = kBreathOutSeconds,
                          .ease = Ease::EaseInOutSine,
                          .to = {.scale = rest}});
        // These do not wait for the state's end: a rest breaks off a breath at once, where waiting
        // could take up to a second.
        for (const char* breath : {"BreatheWide", "BreatheTall"})
            transitions.push_back({.from = breath, .to = "BreathHeld", .when = {{resting, true}}});
        // Here the state must end first, so that the intro and the spring after a release are seen
        // in full. "BreatheTall" is in the list to close the loop: wide, tall, wide again, 2 s a
        // round.
        for (const char* atRest : {"ButtonStartAnim", "Normal", "Up", "BreatheTall"})
            transitions.push_back({.from = atRest,
                                   .to = "BreatheWide",
                                   .when = {{resting, false}},
                                   .afterEnd = true});
        // No wait here either: if the rest ends while the button is still easing back, it breathes
        // again from there.
        transitions.push_back(
            {.from = "BreathHeld", .to = "BreatheWide", .when = {{resting, false}}});
        transitions.push_back({.from = "BreatheWide", .to = "BreatheTall", .afterEnd = true});
    }
    // Every call builds a new controller; to share one, the caller keeps the pointer and hands it
    // on. It is const, so no user can change it for the others.
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = std::move(states), .transitions = std::move(transitions)});
}
