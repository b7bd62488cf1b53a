// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless scene for touch tests: a 256 x 128 pixel screen seen by a camera
// at one world unit per pixel, centred on the origin (powers of two, so that
// screen and world points convert exactly), with physics for colliders.
// Helpers press the mouse or fingers at world points.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace touch_test {

using namespace engine;

class TouchTest : public ::testing::Test {
protected:
    TouchTest() {
        Screen::setSize(256, 128);
        GameObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setOrthographicSize(64);
    }
    ~TouchTest() override { Screen::setSize(1280, 720); }

    static Vec2 screenOf(Vec2 world) { return world + Vec2{128, 64}; }

    void frame(float dt = 1.0f / 60) { scene.frame(dt); }

    void mouseDown(Vec2 world) {
        input.next().mousePosition = screenOf(world);
        input.next().mouseDown = input.next().mouseHeld = true;
    }
    void mouseTo(Vec2 world) { input.next().mousePosition = screenOf(world); }
    void mouseUp(Vec2 world) {
        input.next().mousePosition = screenOf(world);
        input.next().mouseUp = true;
        input.next().mouseHeld = false;
    }
    // Sets the finger's touch for the next frame (a new finger is added last).
    void finger(int id, Vec2 world, TouchPhase phase) {
        auto& touches = input.next().touches;
        auto it = std::find_if(touches.begin(), touches.end(),
                               [id](const Touch& t) { return t.fingerId == id; });
        if (it == touches.end()) it = touches.insert(touches.end(), Touch{id, {}, phase});
        it->position = screenOf(world);
        it->phase = phase;
    }

    // A square mesh of `side` units at `at`.
    GameObject& square(std::string name, Vec3 at, float side = 20) {
        GameObject& o = scene.createObject(std::move(name));
        o.transform().setPosition(at);
        o.transform().setLocalScale({side, side, 1});
        o.addComponent<MeshRenderer>();
        return o;
    }

    Scene scene;
    Input& input = scene.addService<Input>(DeviceType::Desktop);
    PhysicsWorld& physics = scene.addService<PhysicsWorld>(PhysicsWorldDef{.gravity = {0, 0}});
};

}  // namespace touch_test
