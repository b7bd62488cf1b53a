// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outline of every figure: the one definition of the seven shapes. The
// figure's trigger polygon takes a coarse loop of it, the image generator draws
// a fine one and the solid collider is cut from one, so what is drawn is what
// touches.

#include <vector>

#include "common/FigureType.h"
#include "engine/core/Math.h"

// Points of the outline used for a figure's trigger polygon.
inline constexpr int kFigureColliderDetail = 40;
// Corners of a small figure's solid collider, one convex piece: the hull of
// the trigger polygon cut down to the most one convex physics shape may have.
inline constexpr int kFigureSolidCorners = 8;

// Every figure image is a square; the outline's unit box spans this fraction of
// its side, centred, and the rest stays clear.
inline constexpr float kFigureImageOutlineFraction = 0.86f;

// `detail` points (at least 3) on the outline of `type`: a closed
// counter-clockwise loop without a repeated last point, in the unit box
// [-0.5, 0.5]² (y up, centred on the origin; the longer side spans the box).
// The points are spread along the curve, closer together where it bends, and
// always lie on the same curve whatever the detail. Empty for a value that is
// not a figure. Cost: O(detail).
std::vector<engine::Vec2> figureOutline(FigureType type, int detail);
