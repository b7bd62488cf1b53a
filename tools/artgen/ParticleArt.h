// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle images, white so that an effect tints them: each its own
// image "Images/Atlas/particle_<kind>" with an "@2x" variant.

#include <vector>

#include "Canvas.h"

namespace artgen {

inline constexpr int kParticleCell = 64;

// "particle_puff" (a soft round puff), "particle_sparkle" (a four-pointed
// sparkle), "particle_burst" (a small bubble ring).
std::vector<Image> particleImages();

}  // namespace artgen
