// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Queries and pair settings of the current scene's physics. Queries first bring
// Box2D up to date with transforms and colliders changed since the last step
// (a rescan that costs a pass over the bodies and colliders, skipped when no
// transform changed).

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class PhysicsWorldImpl;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body, or null
    Transform* transform = nullptr;    // the body's transform, or the collider's without one
    Vec2 point;                        // where the ray enters the shape (the origin when inside)
    float distance = 0;                // from the origin, world units
};

class Physics2D {
public:
    // Contacts between the two colliders on or off, at once, also for a pair that
    // touches now. Kept through rebuilds and switching off and on.
    static void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider2D& a, const Collider2D& b);

    // Every collider on the ray from `origin` along `direction` (any length; only
    // the direction counts), each once at its nearest hit, nearest first; triggers
    // included. A collider that contains the origin is hit at distance 0. A zero
    // direction finds the colliders containing the origin.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction);
    // The hit raycastAll reports for this one collider, or none when the ray
    // misses it (or it is off). Costs a test of its own pieces only.
    static std::optional<RaycastHit2D> raycast(const Collider2D& collider, Vec2 origin,
                                               Vec2 direction);
    // A collider containing the point, or null.
    static Collider2D* overlapPoint(Vec2 point);

private:
    static PhysicsWorldImpl* currentWorld();
};

}  // namespace engine
