// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A closed outline with fewer corners that stays within a given distance of it.

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The fewest corners of `outline` (a closed loop, no repeated last point) that
// the Douglas–Peucker rule keeps for `tolerance`: every corner left out lies
// within `tolerance` of the edge that replaces it. The loop is split at its
// first corner and the corner farthest from it; the corners kept are corners of
// the outline, in its order. Fewer than four corners come back as they are.
// Costs O(n log n) for n corners on a smooth outline, O(n²) at worst.
std::vector<Vec2> simplifyOutline(std::span<const Vec2> outline, float tolerance);

}  // namespace engine
