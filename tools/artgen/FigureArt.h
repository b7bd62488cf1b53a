// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure images: for every figure its body, spot, border and two
// patterns, all drawn on one square cell with the same outline at the same
// place, so that they overlap exactly when drawn at the same size.

#include <vector>

#include "Canvas.h"

namespace artgen {

// Side of a figure cell in the plain atlas, pixels.
inline constexpr int kFigureCell = 256;

// Points of the outline the images are drawn from.
inline constexpr int kFigureDrawDetail = 720;

// Width of the border ring, in units of the outline's box. The ring lies
// inside the outline, so that nothing is drawn beyond what the colliders and
// the touch hold.
inline constexpr double kBorderWidth = 0.05;

// Width of the band inside the outline that patterns leave clear: the border
// ring and a gap inside it.
inline constexpr double kPatternEdge = kBorderWidth + 0.025;

// "<figure>_body", "_spot", "_border", "_pattern_1", "_pattern_2" for every
// figure in FigureType order.
std::vector<Image> figureImages();

}  // namespace artgen
