// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plane image for backgrounds: every update shows one of several images,
// drawn at random. A draw of the image already shown changes nothing.

#include <string>
#include <vector>

#include "assets/PlaneImage.h"

class BackgroundPlaneImage : public PlaneImage {
public:
    // The candidate image names.
    std::vector<std::string> imageNames;

    // Sets imageName to one of imageNames, each equally likely (engine::Random),
    // then loads it as every plane image does. Nothing at all without names.
    void updateImage() override;
};
