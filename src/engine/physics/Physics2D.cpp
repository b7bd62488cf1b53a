// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/Physics2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// Static queries and pair settings are handed on to the implementation that owns the Box2D world.
// The two calls that take only a point or a ray look up the current scene's world afresh each
// time, and give an empty list or null when there is none. The calls that take a collider go
// through that collider's own world, whichever scene is current.
PhysicsWorldImpl* Physics2D::currentWorld() {
    Scene* scene = Scene::currentOrNull();
    PhysicsWorld* world = scene ? scene->findService<PhysicsWorld>() : nullptr;
    return world ? world->impl_.get() : nullptr;
}

void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // The two ids go into one world's set of ignored pairs, so colliders of different worlds, or
    // of none, change nothing.
    if (a.world_ && a.world_ == b.world_) a.world_->impl_->setIgnore(a.id_, b.id_, ignore);
}

bool Physics2D::getIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return a.world_ && a.world_ == b.world_ && a.world_->impl_->ignores(a.id_, b.id_);
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction) {
    PhysicsWorldImpl* world = currentWorld();
    return world ? world->raycastAll(origin, direction) : std::vector<RaycastHit2D>{};
}

std::optional<RaycastHit2D> Physics2D::raycast(const Collider2D& collider, Vec2 origin,
                                               Vec2 direction) {
    if (!collider.world_) return std::nullopt;
    return collider.world_->impl_->raycast(collider.id_, origin, direction);
}

Collider2D* Physics2D::overlapPoint(Vec2 point) {
    PhysicsWorldImpl* world = currentWorld();
    return world ? world->overlapPoint(point) : nullptr;
}

}  // namespace engine
