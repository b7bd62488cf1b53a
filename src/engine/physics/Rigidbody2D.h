// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D rigid body on its scene object. The colliders on this object and on its
// descendants (up to a nearer body) belong to it; it moves its object's transform
// after every fixed step, and a transform set by code teleports it before the next.
// The mass is the one set here, whatever the colliders' shapes; they only decide
// the centre of mass and how the mass spreads for turning.
// Every call applies at once, also from inside a physics callback.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace engine {

class PhysicsWorld;
class PhysicsWorldImpl;

enum class RigidbodyType2D { Dynamic, Kinematic };

// Force: continuous, applied over the next fixed step (mass × units/s²).
// Impulse: an instant change of momentum (mass × units/s).
enum class ForceMode2D { Force, Impulse };

struct Rigidbody2DDef {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;             // linear damping, 1/s
    float angularDrag = 0.05f;  // angular damping, 1/s
    // The friction and bounciness of every collider on this body (colliders
    // have none of their own; one on no body has the defaults).
    PhysicsMaterial2D sharedMaterial{};
};

class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(Rigidbody2DDef def = {});

    RigidbodyType2D bodyType() const { return def_.bodyType; }
    void setBodyType(RigidbodyType2D type);
    // Kinematic bodies keep their velocity, ignore forces and are not pushed by contacts.
    bool isKinematic() const { return def_.bodyType == RigidbodyType2D::Kinematic; }
    void setKinematic(bool kinematic);

    float mass() const { return def_.mass; }
    void setMass(float mass);  // clamped to at least 0.0001

    Vec2 velocity() const;  // world units/s
    void setVelocity(Vec2 unitsPerSecond);
    float angularVelocity() const;  // degrees/s, counter-clockwise positive
    void setAngularVelocity(float degreesPerSecond);
    // At the centre of mass; a dynamic body only.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    // A sleeping body does not move and costs the step nothing until a contact,
    // a force, a new velocity or a move by code wakes it. Bodies fall asleep on
    // their own after half a second slower than 1 unit/s and 2 degrees/s (Box2D's sleep speeds);
    // sleep() stops one at once (velocities zeroed).
    bool isAwake() const;
    void sleep();
    void wakeUp();

    float gravityScale() const { return def_.gravityScale; }
    float drag() const { return def_.drag; }
    float angularDrag() const { return def_.angularDrag; }
    const PhysicsMaterial2D& sharedMaterial() const { return def_.sharedMaterial; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorldImpl;
    PhysicsWorldImpl* physics() const;  // null until awake and after destroy

    Rigidbody2DDef def_;
    Vec2 velocity_;  // until the body exists
    float angularVelocity_ = 0;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
