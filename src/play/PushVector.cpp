// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PushVector.h"

#include <algorithm>
#include <cmath>

#include "common/View.h"

// Takes the angle between the two points and a strength that fades linearly with distance, and
// combines them into a vector.
engine::Vec2 pushVector(engine::Vec2 at, engine::Vec2 awayFrom, float k, float dist,
                        float viewHeight) {
    const float theta = directionAngle(engine::Vec3(at), engine::Vec3(awayFrom)) * engine::kDeg2Rad;
    // Falls from 1 at dist 0 to 0 at 1000 and beyond; 250 gives 0.75.
    const float f = 1 - std::min(dist, 1000.0f) / 1000.0f;
    const float length = viewHeight * k * f;
    return {length * std::sin(theta), -(length * std::cos(theta))};
}
