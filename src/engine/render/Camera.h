// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An orthographic camera looking down -z at the xy plane. The main camera is
// the first enabled one made with isMain (Camera::main()).
// Screen positions are pixels with the origin at the bottom left, y up.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    explicit Camera(bool isMain = true) : isMain_(isMain) {}

    // The enabled main camera of the current scene, or null.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }  // half the view height
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    // Width / height of the view: the screen's unless fixed by setAspect.
    float aspect() const;
    void setAspect(float aspect) { aspectOverride_ = aspect; }
    int pixelWidth() const;
    int pixelHeight() const;

    // z of the result is the camera's z plus the screen point's z (depth in front of it).
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // z of the result is the world point's distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;

    void onEnable() override;
    void onDisable() override;

private:
    bool isMain_;
    float orthographicSize_ = 5;
    float aspectOverride_ = 0;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
