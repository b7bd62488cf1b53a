// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/PhysicsWorld.h"

#include <limits>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld(PhysicsWorldDef def) : impl_(std::make_unique<PhysicsWorldImpl>(def)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return impl_->def().gravity;
}

void PhysicsWorld::setGravity(Vec2 unitsPerSecondSquared) {
    impl_->setGravity(unitsPerSecondSquared);
}

void PhysicsWorld::fixedStep(float dt) {
    impl_->step(dt);
}

// There are two answers and nothing between: while mayMove() holds, stepping has to go on at once,
// hence 0; otherwise waiting alone starts no body, hence infinity. The clocks play no part.
double PhysicsWorld::wakeDelay(const Clocks&) const {
    return impl_->mayMove() ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace engine
