// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two patterns of every figure: white marks drawn in the unit box of the
// figure's outline (y up), meant to be clipped to it.

#include <cairo.h>

#include "common/FigureType.h"

namespace artgen {

inline constexpr int kPatternsPerFigure = 2;

// Draws pattern `number` (1 or 2) of `type` over the whole unit box.
void drawPattern(cairo_t* cr, FigureType type, int number);

}  // namespace artgen
