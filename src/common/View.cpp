#include "common/View.h"

#include <cmath>

#include "engine/render/Camera.h"

engine::Vec2 View::size() {
    if (size_.sqrMagnitude() < 1e-10f) {
        if (const engine::Camera* cam = engine::Camera::main()) {
            const float height = 2 * cam->orthographicSize();
            size_ = {height * cam->aspect(), height};
        }
    }
    return size_;
}

float directionAngle(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    if (d.x == 0 && d.y == 0) return 0;
    float angle = std::atan2(-d.x, d.y) * engine::kRad2Deg;
    if (angle < 0) angle += 360;
    if (angle >= 360) angle -= 360;
    return angle;
}
