// SPDX-License-Identifier: GPL-3.0-or-later
#include "touch/HitGeometry.h"

#include "engine/render/Camera.h"

// Looks the main camera up afresh on each call, so a change of camera takes effect at once.
std::optional<engine::Vec2> worldPointAt(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint(engine::Vec3{screen, 0}).xy();
}
