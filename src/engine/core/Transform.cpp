// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// Converts points, rotations and scales between a transform's own space and the world by following
// the parent links. Only local values are stored: a world setter first turns its argument into the
// parent's space, then stores the result. Each write ends in changed(), and reparenting moves the
// scale stamp too, so that caches comparing those counts notice.
Vec3 Transform::transformPoint(Vec3 local) const {
    transformPoints({&local, 1});
    return local;
}

void Transform::transformPoints(std::span<Vec3> points) const {
    for (const Transform* t = this; t; t = t->parent_) {
        const float c = std::cos(t->localRotation_ * kDeg2Rad),
                    sn = std::sin(t->localRotation_ * kDeg2Rad);
        for (Vec3& p : points) {
            // Scale first, then rotate, then shift: with scale 2, rotation 90 and position (5, 0),
            // local (1, 0) becomes (2, 0), (0, 2), then (5, 2). The result is in the parent's
            // space, ready for the next level up.
            const Vec3 s = scale(p, t->localScale_);
            p = {s.x * c - s.y * sn + t->localPosition_.x, s.x * sn + s.y * c + t->localPosition_.y,
                 s.z + t->localPosition_.z};
        }
    }
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes the levels from the root down, each in reverse order: shift, rotation, scale.
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vec3 d = inParent - localPosition_;
    const Vec2 r = rotate(d.xy(), -localRotation_);
    // An axis scaled to 0 cannot be inverted; its coordinate comes back as 0.
    auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    changed();
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float worldDegrees) {
    // World 90 under a parent at 30 stores 60; angles are not wrapped.
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    changed();
}

Vec3 Transform::lossyScale() const {
    return parent_ ? scale(parent_->lossyScale(), localScale_) : localScale_;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Moving under itself or a descendant would close a loop and the parent walks would never end,
    // so such calls change nothing.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Read before the links change, since all four depend on the old parent chain.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    changed();
    // Even with local values kept, a new parent changes the world scale.
    scaledAt_ = changedAt_;

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scale of 0 no local value can restore the world scale, so that is stored
        // undivided.
        auto div = [](float v, float s) { return s != 0 ? v / s : v; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        changed();
        scaledAt_ = changedAt_;
    }
    owner_->hierarchyActiveChanged(wasActive);
}

}  // namespace engine
