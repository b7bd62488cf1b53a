// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/WallFlash.h"

#include "engine/core/GameObject.h"

// Colours the plane once at start; each show() then shifts it along one axis and leaves a timer to
// call hide(), which puts it back.
void WallFlash::start() {
    if (plane) plane->material()->setColor(color.toColor());
}

void WallFlash::show() {
    if (!plane) return;
    const engine::Vec3 p = transform().position();
    engine::Vec2 offset;
    if (p.x < 0)
        offset = {0.075f, 0};
    else if (p.x > 0)
        offset = {-0.075f, 0};
    else if (p.y > 0)
        offset = {0, -0.075f};
    else if (p.y < 0)
        offset = {0, 0.075f};
    plane->transform().setLocalPosition({offset.x, offset.y, 0});
    // Without this, the timer of an earlier show would cut a repeated flash short.
    cancelInvoke("Hide");
    invoke("Hide", 0.5f, [this] { hide(); });
}

void WallFlash::hide() {
    if (plane) plane->transform().setLocalPosition({0, 0, 0});
}
