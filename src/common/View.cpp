// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/View.h"

#include <cmath>

#include "engine/render/Camera.h"

// Measures the main camera's view, keeps the result, and tells listeners when a later frame
// measures differently. A near-zero stored size stands for "not measured yet", which both the lazy
// read and the per-frame check rely on. A separate helper turns a direction into an angle.
engine::Vec2 View::measure() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const float height = 2 * cam->orthographicSize();
    return {height * cam->aspect(), height};
}

engine::Vec2 View::size() {
    if (size_.sqrMagnitude() < 1e-10f) size_ = measure();
    return size_;
}

void View::sceneLoading() {
    size_ = {};
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
}

void View::addResizeListener(const engine::Component& owner, ResizeListener listener) {
    listeners_.push_back({engine::Ref<const engine::Component>(&owner), std::move(listener)});
}

void View::lateUpdate(float, float) {
    const engine::Vec2 now = measure();
    // Without a camera there is nothing to follow.
    if (now.sqrMagnitude() < 1e-10f || now == size_) return;
    const bool firstMeasure = size_.sqrMagnitude() < 1e-10f;
    size_ = now;
    if (firstMeasure) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // A listener may add listeners: call the ones there were.
    const std::vector<Listener> listeners = listeners_;
    // An earlier listener may have ended a later one's owner, so each owner is tested again just
    // before its call.
    for (const Listener& l : listeners)
        if (l.owner) l.call(size_);
}

float directionAngle(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    if (d.x == 0 && d.y == 0) return 0;
    // With x negated and passed first, +y gives 0 and a direction to the left gives 90; to the
    // right gives -90, which becomes 270.
    float angle = std::atan2(-d.x, d.y) * engine::kRad2Deg;
    if (angle < 0) angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in float; this brings it back to 0.
    if (angle >= 360) angle -= 360;
    return angle;
}
