// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/BackgroundPlaneImage.h"

#include "engine/core/Random.h"

// Draws an index into the candidates, overwrites imageName with that candidate and leaves the
// loading to the base class.
void BackgroundPlaneImage::updateImage() {
    if (imageNames.empty()) return;
    const int pick = engine::Random::range(0, static_cast<int>(imageNames.size()));
    imageName = imageNames[static_cast<std::size_t>(pick)];
    PlaneImage::updateImage();
}
