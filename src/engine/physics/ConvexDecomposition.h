// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting an outline into convex pieces (ear clipping, then merging pieces
// across their shared edges while the union stays convex and small enough).

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Convex pieces, counter-clockwise, of at most `maxCorners` corners each, that
// together cover a simple outline of either winding. Repeated and collinear
// corners are dropped first; an outline with no area gives no piece.
// Costs O(n²) to O(n³) in the corner count n; meant for outlines of tens of corners.
std::vector<std::vector<Vec2>> decomposeConvex(std::span<const Vec2> outline, int maxCorners = 8);

}  // namespace engine
