// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The ground body keeps b2BodyDef's defaults, static at the origin and unrotated, so its local
// frame is the world's.
PhysicsWorldImpl::PhysicsWorldImpl(const PhysicsWorldDef& def)
    : def_(def), world_(toBox2D(def.gravity)) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    b2BodyDef ground;
    ground_ = world_.CreateBody(&ground);
}

PhysicsWorldImpl::~PhysicsWorldImpl() = default;

void PhysicsWorldImpl::setGravity(Vec2 g) {
    def_.gravity = g;
    world_.SetGravity(toBox2D(g));
}

// The order matters: sync() first, so the trigger tests and Box2D see current poses and shapes;
// begins_ emptied just before the step that refills it; writeBack() ahead of deliverEvents(), so
// callbacks read transforms where the bodies now stand.
void PhysicsWorldImpl::step(float dt) {
    sync();
    findTriggerOverlaps();
    begins_.clear();
    world_.Step(dt, def_.velocityIterations, def_.positionIterations);
    writeBack();
    collectTouching();
    deliverEvents();
}

void PhysicsWorldImpl::syncIfChanged() {
    if (pending_ || attachmentsDirty_ || Transform::changeCount() != syncedChanges_) sync();
}

bool PhysicsWorldImpl::mayMove() const {
    if (pending_ || attachmentsDirty_) return true;
    for (const BodyRecord& r : bodies_) {
        if (!r.component || !r.body->IsEnabled() || !r.body->IsAwake()) continue;
        // Box2D never puts a kinematic body to sleep; one that stands still moves nothing.
        if (r.body->GetType() == b2_dynamicBody ||
            r.body->GetLinearVelocity().LengthSquared() > 0 || r.body->GetAngularVelocity() != 0)
            return true;
    }
    return false;
}

void PhysicsWorldImpl::sync() {
    // A body added or removed can change which body any collider hangs from, so all look theirs up
    // again.
    if (attachmentsDirty_) {
        attachmentsDirty_ = false;
        for (ColliderRecord& r : colliders_) r.resolved = false;
    }
    for (BodyRecord& b : bodies_)
        if (b.component) syncBodyPose(b);
    for (ColliderRecord& r : colliders_)
        if (r.component && r.active) syncCollider(r);
    settleMasses();
    syncedChanges_ = Transform::changeCount();
    pending_ = false;
}

void PhysicsWorldImpl::syncBodyPose(BodyRecord& r) {
    const Transform& t = r.component->transform();
    // Only a change of its own or a parent's transform moves a body's pose.
    bool moved = r.syncedAt == 0;
    for (const Transform* p = &t; p && !moved; p = p->parent()) moved = p->changedAt() > r.syncedAt;
    r.syncedAt = Transform::changeCount();
    if (!moved) return;
    const Vec2 p = t.position().xy();
    const float rotation = t.rotation();
    // A stamped change may leave the 2D pose as it was, say one of z alone; stopping here keeps a
    // sleeping body asleep.
    if (p == r.position && rotation == r.rotation) return;
    r.body->SetTransform(toBox2D(p), rotation * kDeg2Rad);
    // SetTransform() does not wake a body, which would then hang at its new place without falling.
    r.body->SetAwake(true);
    r.position = p;
    r.rotation = rotation;
    r.b2Position = r.body->GetPosition();
    r.b2Angle = r.body->GetAngle();
}

void PhysicsWorldImpl::writeBack() {
    for (BodyRecord& r : bodies_) {
        if (!r.component || !r.body->IsEnabled()) continue;
        const b2Vec2 p = r.body->GetPosition();
        const float a = r.body->GetAngle();
        // A body that Box2D left in place is skipped, so its transform gets no needless change.
        if (p == r.b2Position && a == r.b2Angle) continue;
        Transform& t = r.component->transform();
        const Vec2 world = fromBox2D(p);
        t.setPosition({world.x, world.y, t.position().z});
        t.setRotation(a * kRad2Deg);
        // Read back through the transform, as conversion through parents may round: syncBodyPose()
        // compares these exactly, and a tiny difference would pass for a move by code and reset
        // the body's pose.
        r.position = t.position().xy();
        r.rotation = t.rotation();
        r.b2Position = p;
        r.b2Angle = a;
        r.syncedAt = Transform::changeCount();
    }
}

// Checks the recorded chain and composes the collider-to-body map in one walk. `shape` is written
// only on success; false means the parents changed and resolve() has to run.
bool PhysicsWorldImpl::chainMatches(const ColliderRecord& r, Affine2& shape) const {
    const Transform* anchor =
        r.body >= 0 ? &bodies_[static_cast<std::size_t>(r.body)].component->transform() : nullptr;
    Affine2 m;
    std::size_t i = 0;
    for (const Transform* t = &r.component->transform(); t != anchor; t = t->parent(), ++i) {
        if (!t || i >= r.chain.size() || r.chain[i] != t) return false;
        m = m.then(Affine2::local(*t));
    }
    if (i != r.chain.size()) return false;
    // A Box2D body has position and rotation but no scale, so the body's world scale goes into the
    // shape. Without an anchor the walk has already gone through every parent up to the root.
    if (anchor) m = m.then(Affine2::scaling(anchor->lossyScale().xy()));
    shape = m;
    return true;
}

void PhysicsWorldImpl::resolve(ColliderRecord& r) {
    Rigidbody2D* rb = r.component->attachedRigidbody();
    const int body = rb ? rb->slot_ : -1;
    // A fixture cannot pass from one b2Body to another: the old ones go, and shapeDirty forces a
    // rebuild even if the map comes out equal.
    if (body != r.body) {
        destroyFixtures(r);
        r.body = body;
        r.shapeDirty = true;
    }
    const Transform* anchor = body >= 0 ? &rb->transform() : nullptr;
    r.chain.clear();
    for (const Transform* t = &r.component->transform(); t != anchor; t = t->parent())
        r.chain.push_back(t);
    r.resolved = true;
}

bool PhysicsWorldImpl::shapeMayHaveChanged(const ColliderRecord& r) const {
    if (r.syncedAt == 0) return true;
    const Transform* anchor =
        r.body >= 0 ? &bodies_[static_cast<std::size_t>(r.body)].component->transform() : nullptr;
    const Transform* t = &r.component->transform();
    for (; t != anchor; t = t->parent())
        if (!t || t->changedAt() > r.syncedAt) return true;
    // From the body up only scale matters, as position and rotation reach the fixtures through the
    // body's pose. So moving a body rebuilds nothing, while scaling its parent does. For a static
    // collider the first loop has already gone to the root.
    for (; t; t = t->parent())
        if (t->scaledAt() > r.syncedAt) return true;
    return false;
}

void PhysicsWorldImpl::syncCollider(ColliderRecord& r) {
    if (r.resolved && !r.shapeDirty && !shapeMayHaveChanged(r)) return;
    r.syncedAt = Transform::changeCount();
    Affine2 shape;
    if (!r.resolved || !chainMatches(r, shape)) {
        resolve(r);
        chainMatches(r, shape);
    }
    if (r.shapeDirty || !(shape == r.shape)) rebuild(r, shape);
}

int PhysicsWorldImpl::addBody(Rigidbody2D& component) {
    int slot;
    if (!freeBodies_.empty()) {
        slot = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        slot = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
    }
    const Transform& t = component.transform();
    b2BodyDef def;
    def.type = component.isKinematic() ? b2_kinematicBody : b2_dynamicBody;
    def.position = toBox2D(t.position().xy());
    def.angle = t.rotation() * kDeg2Rad;
    def.linearVelocity = toBox2D(component.velocity_);
    def.angularVelocity = component.angularVelocity_ * kDeg2Rad;
    def.linearDamping = component.drag();
    def.angularDamping = component.angularDrag();
    def.gravityScale = component.gravityScale();
    def.enabled = false;  // onEnable switches it on

    BodyRecord& r = bodies_[static_cast<std::size_t>(slot)];
    r.component = &component;
    r.body = world_.CreateBody(&def);
    r.position = t.position().xy();
    r.rotation = t.rotation();
    r.b2Position = r.body->GetPosition();
    r.b2Angle = r.body->GetAngle();
    attachmentsDirty_ = true;
    component.slot_ = slot;
    applyMass(slot);
    return slot;
}

// Colliders let go of their fixtures before DestroyBody(), which frees whatever is still attached
// and would leave dangling pointers in the records. Resetting r.body matters as well:
// chainMatches() and shapeMayHaveChanged() follow it to the body's component, null in a free slot.
void PhysicsWorldImpl::removeBody(int slot) {
    for (ColliderRecord& r : colliders_) {
        if (!r.component || r.body != slot) continue;
        destroyFixtures(r);
        r.body = -1;
        r.resolved = false;
        r.shapeDirty = true;
    }
    std::erase(massDirty_, slot);
    BodyRecord& r = bodies_[static_cast<std::size_t>(slot)];
    world_.DestroyBody(r.body);
    r = BodyRecord{};
    freeBodies_.push_back(slot);
    attachmentsDirty_ = true;
}

// The slot comes from the record's address, so `r` must be the element in colliders_, not a copy.
// Generation 1 in slot 3 gives 1 << 20 | 3 = 1048579.
ColliderId PhysicsWorldImpl::makeId(const ColliderRecord& r) const {
    return r.generation << kSlotBits | static_cast<std::uint32_t>(&r - colliders_.data());
}

ColliderId PhysicsWorldImpl::addCollider(Collider2D& component) {
    std::uint32_t slot;
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderRecord& r = colliders_[slot];
    // The generation stays as removeCollider() left it; nothing is built until the collider is
    // active and a sync runs.
    r.component = &component;
    r.active = false;
    r.resolved = false;
    r.shapeDirty = true;
    r.body = -1;
    return makeId(r);
}

void PhysicsWorldImpl::removeCollider(ColliderId id) {
    ColliderRecord* r = record(id);
    if (!r) return;
    destroyFixtures(*r);
    std::erase_if(ignored_,
                  [id](std::uint64_t key) { return lowerOf(key) == id || higherOf(key) == id; });
    // Generations have the 12 bits above the slot: after 4095 the sum wraps to 0 and is lifted to
    // 1, so no id is ever 0.
    const std::uint32_t next = (r->generation + 1) & (~0u >> kSlotBits);
    *r = ColliderRecord{};
    r->generation = next == 0 ? 1 : next;
    freeColliders_.push_back(id & kSlotMask);
    settleMasses();
}

void PhysicsWorldImpl::setColliderActive(ColliderId id, bool active) {
    ColliderRecord* r = record(id);
    if (!r) return;
    r->active = active;
    // Switching on waits for the next sync; switching off takes effect at once.
    if (active) {
        r->shapeDirty = true;
        pending_ = true;
    } else {
        destroyFixtures(*r);
        settleMasses();
    }
}

void PhysicsWorldImpl::markShapeDirty(ColliderId id) {
    if (ColliderRecord* r = record(id)) {
        r->shapeDirty = true;
        pending_ = true;
    }
}

// Null for a stale id: once slot 3 passes from generation 1 to 2, id 1048579 no longer equals
// makeId(). The pointer lasts only until addCollider() grows the vector.
ColliderRecord* PhysicsWorldImpl::record(ColliderId id) {
    const std::uint32_t slot = id & kSlotMask;
    if (slot >= colliders_.size()) return nullptr;
    ColliderRecord& r = colliders_[slot];
    return r.component && makeId(r) == id ? &r : nullptr;
}

const ColliderRecord* PhysicsWorldImpl::record(ColliderId id) const {
    return const_cast<PhysicsWorldImpl*>(this)->record(id);
}

Collider2D* PhysicsWorldImpl::collider(ColliderId id) const {
    const ColliderRecord* r = record(id);
    return r ? r->component : nullptr;
}

// The answer dates from the last sync: null for a static collider, a stale id, or a collider added
// since.
Rigidbody2D* PhysicsWorldImpl::bodyOf(ColliderId id) const {
    const ColliderRecord* r = record(id);
    return r && r->body >= 0 ? bodies_[static_cast<std::size_t>(r->body)].component : nullptr;
}

}  // namespace engine
