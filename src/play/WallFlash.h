// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wall's coloured plane that can flash inwards for half a second.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

class WallFlash : public engine::Component {
public:
    engine::MeshRenderer* plane = nullptr;
    engine::Color32 color;

    // Moves the plane inwards (by 7.5 % of the wall) and hides it again after 0.5 s.
    void show();
    void hide();

    void start() override;
};
