// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless scene with zero-gravity physics, and helpers that build bodies the
// way figures are built: a body on the root object, its collider on a child.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Records every event it receives.
struct Recorder : Component, CollisionListener {
    std::vector<Collision2D> enters;
    std::vector<Collider2D*> triggerEnters, stays, exits;
    std::function<void(const Collision2D&)> onEnter;

    void onCollisionEnter2D(const Collision2D& c) override {
        enters.push_back(c);
        if (onEnter) onEnter(c);
    }
    void onTriggerEnter2D(Collider2D& other) override { triggerEnters.push_back(&other); }
    void onTriggerStay2D(Collider2D& other) override { stays.push_back(&other); }
    void onTriggerExit2D(Collider2D& other) override { exits.push_back(&other); }
};

inline std::vector<Vec2> starOutline(float outer, float inner, int points = 5) {
    std::vector<Vec2> out;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

class PhysicsTest : public ::testing::Test {
protected:
    Scene scene;
    PhysicsWorld& world = scene.addService<PhysicsWorld>(PhysicsWorldDef{.gravity = {0, 0}});

    // One fixed step per frame.
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.frame(0.02f);
    }

    // A dynamic body at `at` whose collider lies on a child object.
    template <class C, class... Args>
    C& body(Vec2 at, Rigidbody2DDef def, Args&&... args) {
        GameObject& root = scene.createObject("body");
        root.transform().setPosition(Vec3{at});
        root.addComponent<Rigidbody2D>(def);
        GameObject& child = scene.createObject("collider", &root.transform());
        return child.addComponent<C>(std::forward<Args>(args)...);
    }

    // A static collider on its own object.
    template <class C, class... Args>
    C& fixed(Vec2 at, Args&&... args) {
        GameObject& o = scene.createObject("static");
        o.transform().setPosition(Vec3{at});
        return o.addComponent<C>(std::forward<Args>(args)...);
    }

    static Rigidbody2D& rigidbodyOf(Collider2D& c) { return *c.attachedRigidbody(); }
    static Vec2 positionOf(Collider2D& c) { return rigidbodyOf(c).transform().position().xy(); }
};

}  // namespace physics_test
