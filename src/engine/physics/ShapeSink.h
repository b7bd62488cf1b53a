// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the physics module: where a collider emits its shape, in its
// object's local units (offset applied, scale not).

#include <span>

#include "engine/core/Math.h"

namespace engine {

class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void circle(Vec2 centre, float radius) = 0;
    // A convex piece of 3 to 8 corners.
    virtual void polygon(std::span<const Vec2> corners) = 0;
};

}  // namespace engine
