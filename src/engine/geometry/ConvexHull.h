// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The smallest convex polygon around a set of points.

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Counter-clockwise, starting at the leftmost (then lowest) point; points on an edge
// and repeated points are left out. Fewer than three distinct points give
// those points. Costs O(n log n).
std::vector<Vec2> convexHull(std::span<const Vec2> points);

}  // namespace engine
