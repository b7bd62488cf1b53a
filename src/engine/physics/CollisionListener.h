// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Physics events. A component that also derives from CollisionListener receives
// the events of the colliders on its object and, when its object carries a body,
// of every collider of that body. Events arrive after the fixed step that found
// them, in this order: begins (collision and trigger), stays, exits.
// Begins and exits come from the touching pairs of consecutive steps: a pair that
// keeps touching while a collider is rebuilt (rescaled, moved on its body) begins
// once and ends once. A collider that is destroyed while touching reports no exit.
// The pointers are valid during the call.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Collider2D* ownCollider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* ownRigidbody = nullptr;    // null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // null for a static collider
    // The receiver's velocity minus the other's at the start of the contact, before
    // the impact was solved (world units/s): a body that hits a wall moving right
    // reads a vector pointing right.
    Vec2 relativeVelocity;

    // The other body's object, or the other collider's when it has no body.
    GameObject& otherGameObject() const;
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;

    // Two solid colliders started touching.
    virtual void onCollisionEnter2D(const Collision2D&) {}
    // A trigger and another collider (solid or trigger) started to overlap, kept
    // overlapping through a fixed step (also the first), stopped overlapping.
    // Both sides are told; `other` is the collider on the far side.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
