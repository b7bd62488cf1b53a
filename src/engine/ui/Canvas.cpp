// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor(int width, int height) const {
    const Vec2 ref = def_.referenceSize;
    // Written as negations so that a NaN side also gives one unit per pixel.
    if (!(ref.x > 0) || !(ref.y > 0)) return 1;
    // A reference of 1920 x 1080 on a 1080 x 1920 screen gives min(0.5625, 1.78) = 0.5625.
    return std::min(static_cast<float>(width) / ref.x, static_cast<float>(height) / ref.y);
}

void Canvas::awake() {
    system_ = &scene().service<UiSystem>();
    system_->addCanvas(*this);
}

void Canvas::onDestroy() {
    if (system_) system_->removeCanvas(*this);
}

}  // namespace engine
