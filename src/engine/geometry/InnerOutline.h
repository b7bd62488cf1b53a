// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A coarser outline that lies inside a finer one: for a collider that may be
// cheaper than the outline it stands for but must never reach beyond it.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The outline (a simple polygon of either winding) with convex corners taken
// out, the one whose cut-off triangle is smallest first, until `corners` remain
// or no corner can go. A corner goes only when its triangle holds no other
// corner, so every step, and the result, lies inside the outline; the corners
// kept are corners of the outline, in its order. Costs O(n²) per corner taken
// out for n corners.
std::vector<Vec2> innerOutline(std::span<const Vec2> outline, std::size_t corners);

}  // namespace engine
