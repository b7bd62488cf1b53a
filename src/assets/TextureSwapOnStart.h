// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Swaps its own object's placeholder texture for the loaded image before its
// first frame, through the scene's texture service; without one the
// placeholder stays.

#include "engine/core/Component.h"

class TextureSwapOnStart : public engine::Component {
public:
    void start() override;
};
