// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScreenPan.h"

#include <algorithm>

#include "engine/render/Camera.h"

// Turns a world point's horizontal pixel position into a stereo pan.
float screenPan(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || camera->pixelWidth() <= 0) return 0;
    const float x = camera->worldToScreenPoint(world).x / static_cast<float>(camera->pixelWidth());
    // At a quarter of the width x is 0.25, giving -0.5.
    return std::clamp(2 * x - 1, -1.0f, 1.0f);
}
