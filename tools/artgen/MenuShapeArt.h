// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's shapes: white, so that the menu tints them to any colour, and
// large enough to stay crisp on a 4K screen.

#include <vector>

#include "Canvas.h"
#include "common/MenuShapes.h"

namespace artgen {

// "disc", "rounded", "play" and "back", at the sizes of MenuShapes.h.
std::vector<Image> menuShapeImages();

}  // namespace artgen
