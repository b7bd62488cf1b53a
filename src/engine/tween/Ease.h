// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ease curves of tweens: the standard family of Penner's easing equations.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
};

// The eased share of the way at progress t (0..1): exactly 0 at 0 and 1 at 1;
// back and elastic leave 0..1 in between.
float easeAt(Ease ease, float t);

}  // namespace engine
