// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Ties a component to one Box2D body, reached through a world pointer and a slot number. The body
// type and mass are stored in def_ first and then passed on, so they hold with or without a body.
// While no body can be reached, velocities rest in the component's own fields, and forces, sleep()
// and wakeUp() do nothing.
constexpr float kMinimumMass = 0.0001f;

// Folds a missing world into a missing body, so callers test one pointer for both.
b2Body* bodyIn(PhysicsWorldImpl* world, int slot) {
    return world ? world->body(slot) : nullptr;
}

}  // namespace

PhysicsWorldImpl* Rigidbody2D::physics() const {
    return world_ && slot_ >= 0 ? world_->impl_.get() : nullptr;
}

Rigidbody2D::Rigidbody2D(Rigidbody2DDef def) : def_(def) {
    // A mass of 0 or -5 becomes 0.0001, as in setMass().
    def_.mass = std::max(def_.mass, kMinimumMass);
}

void Rigidbody2D::awake() {
    // Set before addBody(), since physics() gives null without it.
    world_ = &scene().service<PhysicsWorld>();
    world_->impl_->addBody(*this);
}

void Rigidbody2D::onEnable() {
    if (b2Body* b = bodyIn(physics(), slot_)) {
        b->SetEnabled(true);
        physics()->bodyEnabledChanged(slot_);
    }
}

void Rigidbody2D::onDisable() {
    if (b2Body* b = bodyIn(physics(), slot_)) {
        b->SetEnabled(false);
        physics()->bodyEnabledChanged(slot_);
    }
}

void Rigidbody2D::onDestroy() {
    // A second call, or one before awake(), ends here, so the slot is given back once.
    if (!world_ || slot_ < 0) return;
    world_->impl_->removeBody(slot_);
    slot_ = -1;
    world_ = nullptr;
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (def_.bodyType == type) return;
    def_.bodyType = type;
    if (b2Body* b = bodyIn(physics(), slot_)) {
        b->SetType(type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody);
        // Box2D works the mass out anew from the fixtures when the type changes, so the mass is
        // applied after it.
        physics()->applyMass(slot_);
    }
}

void Rigidbody2D::setKinematic(bool kinematic) {
    setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::setMass(float mass) {
    def_.mass = std::max(mass, kMinimumMass);
    if (bodyIn(physics(), slot_)) physics()->applyMass(slot_);
}

Vec2 Rigidbody2D::velocity() const {
    const b2Body* b = bodyIn(physics(), slot_);
    return b ? fromBox2D(b->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 unitsPerSecond) {
    if (b2Body* b = bodyIn(physics(), slot_))
        b->SetLinearVelocity(toBox2D(unitsPerSecond));
    else
        velocity_ = unitsPerSecond;
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* b = bodyIn(physics(), slot_);
    return b ? b->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D turns in radians: 180 degrees/s goes in as about 3.14. The field used without a body
    // keeps degrees, and angularVelocity() returns it unconverted.
    if (b2Body* b = bodyIn(physics(), slot_))
        b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = bodyIn(physics(), slot_);
    if (!b) return;
    // The `true` wakes the body; Box2D ignores a force on one left asleep.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(toBox2D(force), true);
    else
        b->ApplyForceToCenter(toBox2D(force), true);
}

bool Rigidbody2D::isAwake() const {
    const b2Body* b = bodyIn(physics(), slot_);
    // Disabling a body does not clear Box2D's awake flag, so both are asked.
    return b && b->IsEnabled() && b->IsAwake();
}

void Rigidbody2D::sleep() {
    // Box2D also drops the force gathered for the next step.
    if (b2Body* b = bodyIn(physics(), slot_)) b->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = bodyIn(physics(), slot_)) b->SetAwake(true);
}

}  // namespace engine
