#pragma once
// Ease curves of tweens: the standard family of Penner's easing equations.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    linear,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};

// The eased share of the way at progress t (0..1): exactly 0 at 0 and 1 at 1;
// back and elastic leave 0..1 in between.
float easeAt(Ease ease, float t);

}  // namespace engine
