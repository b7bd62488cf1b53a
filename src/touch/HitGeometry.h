// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry every hit test shares: where a screen point lies in the world,
// and whether a box covers it.

#include <optional>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

// The world point under a screen point (pixels, origin bottom left) seen by the
// main camera; none without one.
std::optional<engine::Vec2> worldPointAt(engine::Vec2 screen);

// Whether the box covers the point in x and y, its edges included.
constexpr bool coversPoint(const engine::Bounds& box, engine::Vec2 p) {
    const engine::Vec3 lo = box.min(), hi = box.max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}
