// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Walls.h"

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kWallThickness = 100;

}  // namespace

void Walls::start() {
    View& view = scene().service<View>();
    fitTo(view.size());
    view.addResizeListener(*this, [this](engine::Vec2 size) { fitTo(size); });
}

void Walls::fitTo(engine::Vec2 view) {
    const float w = view.x, h = view.y, half = kWallThickness / 2;
    // Each wall sits half its own thickness beyond the view's edge.
    place(up, {w, kWallThickness}, {0, h / 2 + half});
    place(down, {w, kWallThickness}, {0, -h / 2 - half});
    place(left, {kWallThickness, h}, {-w / 2 - half, 0});
    place(right, {kWallThickness, h}, {w / 2 + half, 0});
}

void Walls::place(engine::BoxCollider2D* wall, engine::Vec2 size, engine::Vec2 at) {
    if (!wall) return;
    engine::Transform& t = wall->transform();
    // z stays 1: a flat scale would leave the wall's children no way back from the world.
    t.setLocalScale({size.x, size.y, 1});
    t.setPosition({at.x, at.y, 0});
}
