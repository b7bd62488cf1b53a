// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

// Ties a collider to the physics world and measures its world box. awake registers the collider
// and stores the id that later calls pass on; before that, and after onDestroy, world_ is null and
// those calls do nothing. The setters mark the shape dirty only on a real change. bounds() does
// not ask the physics world: it runs buildShapes into a BoundsSink, which maps each piece to world
// space and grows a box around it.
class BoundsSink final : public ShapeSink {
public:
    explicit BoundsSink(const Affine2& toWorld) : toWorld_(toWorld) {}

    void circle(Vec2 centre, float radius) override {
        const Vec2 c = toWorld_.apply(centre);
        // A radius of 0.5 under a scale of (2, 3) becomes 1.5 on both axes.
        const float r = radius * toWorld_.maxScale();
        add(c - Vec2{r, r});
        add(c + Vec2{r, r});
    }
    void polygon(std::span<const Vec2> corners) override {
        // An affine map keeps edges straight, so the mapped corners alone bound the polygon.
        for (Vec2 p : corners) add(toWorld_.apply(p));
    }

    bool empty() const { return lo_.x > hi_.x; }
    Vec2 lo() const { return lo_; }
    Vec2 hi() const { return hi_; }

private:
    void add(Vec2 p) {
        lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
        hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
    }

    Affine2 toWorld_;
    // The box starts inverted, so the first point sets both ends, and lo above hi means that
    // nothing was added.
    Vec2 lo_{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi_{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
};

}  // namespace

void Collider2D::awake() {
    world_ = &scene().service<PhysicsWorld>();
    id_ = world_->impl_->addCollider(*this);
}

void Collider2D::onEnable() {
    if (world_) world_->impl_->setColliderActive(id_, true);
}

void Collider2D::onDisable() {
    if (world_) world_->impl_->setColliderActive(id_, false);
}

void Collider2D::onDestroy() {
    if (world_) world_->impl_->removeCollider(id_);
    world_ = nullptr;
}

void Collider2D::shapeChanged() {
    if (world_) world_->impl_->markShapeDirty(id_);
}

void Collider2D::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().getComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::overlapPoint(Vec2 point) const {
    return world_ && world_->impl_->contains(id_, point);
}

Bounds Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return {};
    BoundsSink sink(Affine2::toAncestor(transform(), nullptr));
    buildShapes(sink);
    const float z = transform().position().z;
    // Without this an empty sink would yield the inverted start values; the result is a box of no
    // size at the object's place.
    if (sink.empty()) return {Vec3{transform().position().xy(), z}, {}};
    const Vec2 centre = (sink.lo() + sink.hi()) * 0.5f;
    // Extents are half sizes: lo (1, 2) and hi (5, 4) give centre (3, 3) and extents (2, 1).
    const Vec2 extents = (sink.hi() - sink.lo()) * 0.5f;
    return {Vec3{centre, z}, Vec3{extents, 0}};
}

}  // namespace engine
