// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

// Manages who owns a renderer's material and measures what the renderer draws. The ownership flag
// travels with the material pointer: a shared assignment clears it, and the first material() call
// swaps in a copy and sets it. worldBounds() runs the subclass's collect() into a scratch list and
// boxes the corners.
void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!material_ || !material_->alive()) return nullptr;
    if (!ownsMaterial_) {
        material_ = Material::copy(*material_);
        material_->setName(material_->name() + " (Instance)");
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = material_ != nullptr;
}

Renderer::Frame Renderer::worldFrame(const Transform& t) {
    std::array<Vec3, 3> p{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    t.transformPoints(p);
    // Subtracting the origin leaves the axes free of position: at (5, 0) with scale 2, the points
    // (5, 0) and (7, 0) give axisX (2, 0).
    return {p[0].xy(), (p[1] - p[0]).xy(), (p[2] - p[0]).xy(), p[0].z};
}

Bounds Renderer::worldBounds() const {
    DrawList quads;
    collect(quads);
    const Vec3 at = transform().position();
    // boxAround() reads the first point, so an empty list must return here.
    if (quads.quads().empty()) return {at, {}};
    std::vector<Vec2> corners;
    corners.reserve(quads.quads().size() * 4);
    for (const DrawQuad& q : quads.quads())
        corners.insert(corners.end(), q.corners.begin(), q.corners.end());
    return boxAround(corners, at.z);
}

Bounds Renderer::boxAround(std::span<const Vec2> points, float z) {
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {Vec3{(lo + hi) * 0.5f, z}, Vec3{(hi - lo) * 0.5f, 0}};
}

}  // namespace engine
