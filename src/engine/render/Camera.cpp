// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Main cameras in the order they were enabled, with the scene they belong to.
std::vector<Camera*>& mainCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    Scene* scene = Scene::currentOrNull();
    // The list is shared by all scenes, so each camera's scene is compared too; the first match in
    // enabling order wins.
    for (Camera* c : mainCameras())
        if (&c->scene() == scene && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::onEnable() {
    if (isMain_) mainCameras().push_back(this);
}

void Camera::onDisable() {
    // Erasing by value does nothing for a camera that was never listed, so isMain_ needs no test
    // here.
    std::erase(mainCameras(), this);
}

float Camera::aspect() const {
    // Zero or less means no override, so setAspect(0) goes back to the screen's ratio.
    if (aspectOverride_ > 0) return aspectOverride_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec3 p = transform().position();
    const float h = 2 * orthographicSize_;
    const float w = h * aspect();
    // The pixel becomes a fraction of the screen with 0 in the middle, scaled to the view. With
    // size 5 and aspect 2 the view is 20 by 10, so a quarter of the width gives (0.25 - 0.5) * 20
    // = -5.
    return {p.x + (screen.x / static_cast<float>(pixelWidth()) - 0.5f) * w,
            p.y + (screen.y / static_cast<float>(pixelHeight()) - 0.5f) * h, p.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 p = transform().position();
    const float h = 2 * orthographicSize_;
    const float w = h * aspect();
    return {((world.x - p.x) / w + 0.5f) * static_cast<float>(pixelWidth()),
            ((world.y - p.y) / h + 0.5f) * static_cast<float>(pixelHeight()), world.z - p.z};
}

}  // namespace engine
