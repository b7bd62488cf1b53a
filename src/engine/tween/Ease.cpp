// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Turns linear tween progress into an eased share, with one closed formula per curve. easeAt
// settles both ends first, so the formulas only see progress strictly between 0 and 1. The three
// bounce curves share outBounce, mirrored or halved as needed.
constexpr float kBack = 1.70158f;
// Halving a curve would halve its overshoot too, so the in-out form starts from a larger constant:
// both then dip about 0.1 beyond the range.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at height 1. The second is centred on 1.5/d with its
// low point at 0.75; at its edges, 0.5/d away, it adds 0.25 and reaches 1 again.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float easeAt(Ease ease, float t) {
    // Some formulas miss the ends: EaseInExpo would give 2^-10, about 0.001, at 0. These two
    // returns make the ends exact.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float u = 1 - t;      // the way left, for the out curves
    // Falls from 1 at t = 0.5 to 0 at t = 1. For EaseInOutQuad at 0.75, w is 0.5 and the result 1
    // - 0.125 = 0.875.
    const float w = 2 - 2 * t;  // the way left doubled, for the second half of in-out
    const bool firstHalf = t < 0.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return 1 - u * u;
        case Ease::EaseInOutQuad:
            return firstHalf ? 2 * t * t : 1 - w * w / 2;
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic:
            return 1 - u * u * u;
        case Ease::EaseInOutCubic:
            return firstHalf ? 4 * t * t * t : 1 - w * w * w / 2;
        case Ease::EaseInQuart:
            return t * t * t * t;
        case Ease::EaseOutQuart:
            return 1 - u * u * u * u;
        case Ease::EaseInOutQuart:
            return firstHalf ? 8 * t * t * t * t : 1 - w * w * w * w / 2;
        case Ease::EaseInQuint:
            return t * t * t * t * t;
        case Ease::EaseOutQuint:
            return 1 - u * u * u * u * u;
        case Ease::EaseInOutQuint:
            return firstHalf ? 16 * t * t * t * t * t : 1 - w * w * w * w * w / 2;
        case Ease::EaseInExpo:
            return std::exp2(10 * t - 10);
        case Ease::EaseOutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::EaseInOutExpo:
            return firstHalf ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::EaseInCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::EaseOutCirc:
            return std::sqrt(1 - u * u);
        case Ease::EaseInOutCirc:
            return firstHalf ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - w * w) + 1) / 2;
        case Ease::EaseInBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::EaseOutBack:
            return 1 - u * u * ((kBack + 1) * u - kBack);
        case Ease::EaseInOutBack: {
            const float s = firstHalf ? 2 * t : w;
            const float half = s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
            return firstHalf ? half : 1 - half;
        }
        case Ease::EaseInElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::EaseOutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::EaseInOutElastic: {
            const float wave = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return firstHalf ? -std::exp2(20 * t - 10) * wave / 2
                             : std::exp2(10 - 20 * t) * wave / 2 + 1;
        }
        case Ease::EaseInBounce:
            return 1 - outBounce(u);
        case Ease::EaseOutBounce:
            return outBounce(t);
        case Ease::EaseInOutBounce:
            // Each half runs the whole bounce at double speed. At t = 0.25, outBounce(0.5) is
            // about 0.766, which gives about 0.117; t = 0.75 gives the mirror value, about 0.883.
            return firstHalf ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Every enumerator returns above, so only a value cast from outside the enum gets here and
    // runs linearly.
    return t;
}

}  // namespace engine
