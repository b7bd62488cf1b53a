// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size rules of one run: the start size of the first figure, and the two
// thresholds its first value fixes for the run — figures at or below the
// smallest size no longer split, and figures at or below half the start size
// wear the small face.

#include <numbers>

#include "engine/core/Math.h"

// The start size on a screen at least as wide as 4:3, the largest a figure has.
inline constexpr float kWidestStartSize = 0.5f;

class FigureSizes {
public:
    engine::Vec2 start() const { return start_; }
    // The first value also fixes the thresholds; later ones change only the start size.
    void setStart(engine::Vec2 value) {
        start_ = value;
        if (smallest_.sqrMagnitude() < 1e-10f) {
            smallest_ = value / (2 * std::numbers::sqrt2_v<float>);
            // The float just below 2: a figure halved down to half the start size
            // wears the small face whatever the rounding on the way.
            smallFace_ = value / 1.9999999f;
        }
    }
    engine::Vec2 smallest() const { return smallest_; }
    engine::Vec2 smallFace() const { return smallFace_; }

private:
    engine::Vec2 start_;
    engine::Vec2 smallest_;
    engine::Vec2 smallFace_;
};
