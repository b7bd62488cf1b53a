// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 2D physics of a scene, over Box2D. Added to the scene as a service before
// any body or collider; each fixed step it
//   1. pushes transforms that changed since the last step to Box2D, and rebuilds
//      what changed of the colliders (scale, place relative to the body, shape),
//   2. steps Box2D,
//   3. writes the moved bodies back to their transforms,
//   4. delivers contact and trigger begins, then trigger stays for every
//      overlapping trigger pair, then trigger exits (CollisionListener.h).
// Nothing of the system runs while Box2D steps, so callbacks may change bodies,
// colliders, parents and objects freely.
//
// Units: world units and degrees above this module; Box2D works in metres at
// kUnitsPerMetre world units per metre, and in radians.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class PhysicsWorldImpl;

struct PhysicsWorldDef {
    Vec2 gravity{0, -9.81f};  // world units/s²
    int velocityIterations = 8;
    int positionIterations = 3;
    float velocityThreshold = 1;  // world units/s: slower contacts do not bounce
};

class PhysicsWorld : public Service {
public:
    static constexpr float kUnitsPerMetre = 100;

    explicit PhysicsWorld(PhysicsWorldDef def = {});
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void setGravity(Vec2 unitsPerSecondSquared);

    void fixedStep(float dt) override;
    // 0 while a body moves or may start to (awake, or moved by code since the
    // last step); infinity once every body sleeps. Box2D puts a body to sleep
    // after half a second below its sleep speeds.
    double wakeDelay(const Clocks& clocks) const override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Physics2D;
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
