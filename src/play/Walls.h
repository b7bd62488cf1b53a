// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four walls just outside the view: unit boxes scaled to 100 units thick and
// as long as the view's side, placed so that they touch its edges from outside.
// Laid out before the first frame and again whenever the view changes size;
// nothing happens per frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"

class Walls : public engine::Component {
public:
    // The walls, set with the scene (their objects are on the layer "Border").
    engine::BoxCollider2D* up = nullptr;
    engine::BoxCollider2D* down = nullptr;
    engine::BoxCollider2D* left = nullptr;
    engine::BoxCollider2D* right = nullptr;

    void start() override;

private:
    void fitTo(engine::Vec2 view);
    // Scales a unit wall to `size` and centres it at `at` (world units).
    static void place(engine::BoxCollider2D* wall, engine::Vec2 size, engine::Vec2 at);
};
