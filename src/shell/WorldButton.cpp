// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WorldButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::Tween;

namespace {

// The breathing and the press run as two named families of tweens, so that a
// press holds only the breathing and a release stops only the growth.
constexpr const char* kBreathTween = "WorldButton breath";
constexpr const char* kPressTween = "WorldButton press";

// No press or release takes longer than twice a whole growth, however far
// the scale stands from the pressed one.
constexpr float kLongestShare = 2;
// A release from below scale 1 (under a shrunken parent, say) takes this long.
constexpr float kShortRelease = 0.05f;

}  // namespace

WorldButton::WorldButton(WorldButtonDef def) : def_(def) {}

void WorldButton::start() {
    if (def_.breathes) startBreathing();
}

void WorldButton::onDestroy() {
    Tween::stop(gameObject(), kBreathTween);
    Tween::stop(gameObject(), kPressTween);
}

void WorldButton::startBreathing() {
    breathe(Axis::X, true);
    breathe(Axis::Y, false);
}

void WorldButton::breathe(Axis axis, bool falling) {
    const float from = falling ? def_.breathHigh : def_.breathLow;
    const float to = falling ? def_.breathLow : def_.breathHigh;
    Tween::valueTo(gameObject(), from, to,
                   {.time = def_.breathHalfSeconds,
                    .ease = falling ? Ease::EaseOutSine : Ease::EaseInSine,
                    .ignoreTimeScale = def_.breathOnRealTime,
                    .name = kBreathTween,
                    .onComplete = [this, axis, falling] { breathe(axis, !falling); }},
                   [this, axis](float v) {
                       engine::Vec3 s = transform().localScale();
                       (axis == Axis::X ? s.x : s.y) = v;
                       (axis == Axis::X ? resting_.x : resting_.y) = v;
                       transform().setLocalScale(s);
                   });
}

void WorldButton::touchDown() {
    if (disabled_) return;
    pressed_ = true;
    grow();
}

void WorldButton::touchUp() {
    shrink();
    const bool click = pressed_;
    pressed_ = false;
    if (click) onClick_.call(gameObject());
}

void WorldButton::touchUpOutside() {
    shrink();
    pressed_ = false;
}

float WorldButton::grownShare(float scale) const {
    const float range = def_.pressedScale - 1;
    if (std::abs(range) < 1e-4f) return 0;
    const float share = (scale - 1) / range;
    return std::isfinite(share) ? std::clamp(share, 1 - kLongestShare, kLongestShare) : 0;
}

void WorldButton::grow() {
    growing_ = true;
    const float seconds = def_.growSeconds * (1 - grownShare(transform().localScale().x));
    Tween::pause(gameObject(), kBreathTween);
    Tween::stop(gameObject(), kPressTween);  // a shrink still under way
    Tween::scaleTo(gameObject(), engine::AxisValues{.x = def_.pressedScale, .y = def_.pressedScale},
                   {.time = std::max(seconds, 0.0f),
                    .ease = Ease::EaseOutQuint,
                    .ignoreTimeScale = true,
                    .name = kPressTween});
}

void WorldButton::shrink() {
    if (!growing_) return;
    growing_ = false;
    const float share = grownShare(transform().lossyScale().x);
    Tween::stop(gameObject(), kPressTween);  // a growth still under way
    Tween::scaleTo(gameObject(), engine::AxisValues{.x = resting_.x, .y = resting_.y},
                   {.time = share < 0 ? kShortRelease : def_.growSeconds * share,
                    .ease = Ease::EaseOutQuint,
                    .ignoreTimeScale = true,
                    .name = kPressTween,
                    .onComplete = [this] { Tween::resume(gameObject(), kBreathTween); }});
}
