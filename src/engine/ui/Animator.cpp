// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// A loop of transitions that all apply at once stops after this many a frame.
constexpr int kMaxTransitionsPerFrame = 8;
// Float frame times summed fall a hair short of round durations (10 × 0.02f < 0.2).
constexpr double kTolerance = 1e-5;

// Plays the states of an AnimatorController on the object's UiRect. enter captures start and end
// values for offset, scale and opacity, and update blends them on unscaled time. A changed
// parameter, an entered state or an ended one sets changed_, which makes takeTransitions look for
// the next state. state_ points into the controller, so the controller must outlive it;
// controller_ shares ownership of it.
const std::string kNoState;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

void Animator::setBool(std::string_view name, bool value) {
    for (auto& [n, v] : parameters_)
        if (n == name) {
            changed_ = changed_ || v != value;
            v = value;
            restOrWake();
            return;
        }
    parameters_.emplace_back(name, value);
    // An unknown parameter already reads as false, so adding it as false changes no condition.
    changed_ = changed_ || value;
    restOrWake();
}

bool Animator::boolValue(std::string_view name) const {
    for (const auto& [n, v] : parameters_)
        if (n == name) return v;
    return false;
}

bool Animator::hasState(std::string_view name) const {
    return controller_ && controller_->findState(name);
}

void Animator::play(std::string_view state) {
    if (const AnimatorState* s = controller_ ? controller_->findState(state) : nullptr) enter(*s);
}

const std::string& Animator::stateName() const {
    return state_ ? state_->name : kNoState;
}

void Animator::start() {
    // A state entered through play() before start is kept.
    if (state_ || !controller_ || controller_->states.empty()) return;
    const std::string& first = controller_->defaultState;
    const AnimatorState* s =
        first.empty() ? &controller_->states.front() : controller_->findState(first);
    if (s) enter(*s);
}

void Animator::enter(const AnimatorState& state) {
    state_ = &state;
    elapsed_ = 0;
    ended_ = false;
    // Transitions out of the new state may already hold, so they must be checked even if no
    // parameter changes.
    changed_ = true;
    const UiRect* r = gameObject().getComponent<UiRect>();
    auto channel = [](const std::optional<Vec2>& from, const std::optional<Vec2>& to, Vec2 now) {
        Channel c;
        // One given side is enough. A missing start is the current value, so opacity with only a
        // target of 0 fades from wherever it is; a missing end equals the start and holds it.
        c.active = from || to;
        c.from = from.value_or(now);
        c.to = to.value_or(c.from);
        return c;
    };
    auto single = [](const std::optional<float>& v) {
        return v ? std::optional<Vec2>(Vec2{*v, 0}) : std::nullopt;
    };
    offset_ = channel(state.from.offset, state.to.offset, r ? r->offset() : Vec2{0, 0});
    scale_ = channel(state.from.scale, state.to.scale, r ? r->scale() : Vec2{1, 1});
    opacity_ =
        channel(single(state.from.opacity), single(state.to.opacity), {r ? r->opacity() : 1.0f, 0});
    apply(0);
    restOrWake();
}

void Animator::restOrWake() {
    setKeepsSceneAwake(state_ && (!ended_ || changed_));
}

void Animator::apply(float progress) {
    UiRect* r = gameObject().getComponent<UiRect>();
    if (!r) return;
    const float k = easeAt(state_->ease, progress);
    auto value = [&](const Channel& c) { return progress >= 1 ? c.to : lerp(c.from, c.to, k); };
    if (offset_.active) r->setOffset(value(offset_));
    if (scale_.active) r->setScale(value(scale_));
    if (opacity_.active) r->setOpacity(value(opacity_).x);
}

void Animator::update() {
    if (!state_) return;
    if (changed_) takeTransitions();
    if (ended_) {
        restOrWake();
        return;
    }
    elapsed_ += scene().clocks().unscaledDeltaTime;
    // A state with time 0 gets progress 1 here and never reaches the division.
    const float progress =
        elapsed_ + kTolerance >= state_->time ? 1.0f : static_cast<float>(elapsed_ / state_->time);
    apply(progress);
    if (progress < 1) return;
    ended_ = true;
    changed_ = true;
    // The callback may call play() or destroy the object. Comparing the state, and ended_ for a
    // replay of the same one, avoids leaving a state that has just begun.
    const AnimatorState* ending = state_;
    if (onStateEnded_) onStateEnded_(ending->name);
    if (alive() && state_ == ending && ended_) takeTransitions();
    restOrWake();
}

bool Animator::holds(const AnimatorTransition& t) const {
    // An empty from matches any state except the transition's own target, which would otherwise be
    // re-entered again and again.
    if (t.from.empty() ? t.to == state_->name : t.from != state_->name) return false;
    if (t.afterEnd && !ended_) return false;
    if (!controller_->findState(t.to)) return false;
    return std::all_of(t.when.begin(), t.when.end(), [this](const AnimatorCondition& c) {
        return boolValue(c.parameter) == c.value;
    });
}

void Animator::takeTransitions() {
    // enter sets changed_ again, so the loop follows chains until a pass finds no match; the first
    // match in list order wins. At the limit changed_ stays set and the chain goes on next update.
    for (int i = 0; i < kMaxTransitionsPerFrame && changed_; ++i) {
        changed_ = false;
        for (const AnimatorTransition& t : controller_->transitions)
            if (holds(t)) {
                enter(*controller_->findState(t.to));
                break;
            }
    }
}

}  // namespace engine
