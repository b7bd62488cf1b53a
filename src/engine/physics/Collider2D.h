// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its
// object or an ancestor; with none it is static (walls). Its object's world scale
// and rotation apply. Changing the scale, the place relative to the body, the
// shape or switching the object off and on rebuilds what Box2D holds, at the next
// fixed step or query; a collider scaled to (near) nothing holds nothing until it
// grows again. A collider is known to the physics from creation to destroy; its
// identity (for events and ignored pairs) survives every rebuild.

#include <cstdint>
#include <optional>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeSink;

class Collider2D : public Component {
public:
    // A trigger reports overlaps (CollisionListener) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // In the object's local units, before its scale.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The nearest body on this object or an ancestor, or null.
    Rigidbody2D* attachedRigidbody() const;
    // The shape's world bounding box (z: the object's world z, no depth); empty
    // (all zero) while the collider is not active. Computed from the transforms now.
    Bounds bounds() const;
    // Whether the world point lies in this collider's own shape, whatever other
    // colliders lie there; false while it is off or holds nothing. Brings the
    // physics up to date first, as queries do (see Physics2D.h), then costs a
    // test of this collider's own pieces.
    bool overlapPoint(Vec2 point) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    friend class Physics2D;
    friend class PhysicsWorldImpl;
    // Emits the shape in the object's local units, offset included, before scale.
    virtual void buildShapes(ShapeSink& sink) const = 0;
    // The shape's parameters changed: rebuild at the next step or query.
    void shapeChanged();

private:
    bool isTrigger_ = false;
    Vec2 offset_;
    PhysicsWorld* world_ = nullptr;
    std::uint32_t id_ = 0;
};

}  // namespace engine
