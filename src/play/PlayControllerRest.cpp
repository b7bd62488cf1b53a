// SPDX-License-Identifier: GPL-3.0-or-later
// The field at rest: after a while without input each figure that has all but
// stopped falls asleep and its face holds its emotion, so that the scene
// waits for the next blink or input; the next touch, key or tilt ends it.

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "looks/Face.h"
#include "play/PlayController.h"

namespace {

// Slower than this a figure would drift a few units more (drag halves its speed
// every 1.4 s): it stops where it is.
constexpr float kStillSpeed = 5;  // units per second
constexpr float kStillSpin = 5;   // degrees per second
// A tilt of less than this (in g) since the last input is the sensor's noise.
constexpr float kTiltNoise = 0.05f;

bool nearlyStill(const engine::Rigidbody2D& body) {
    return body.velocity().magnitude() < kStillSpeed &&
           std::abs(body.angularVelocity()) < kStillSpin;
}

}  // namespace

bool PlayController::noticeInput() {
    const auto* input = scene().findService<engine::Input>();
    if (!input) return false;
    const engine::InputFrame& f = input->frame();
    const engine::Vec2 tilt = f.acceleration.xy();
    if (!f.mouseDown && !f.mouseHeld && !f.mouseUp && f.touches.empty() && f.keysHeld.none() &&
        f.keysDown.none() && (tilt - tiltAtLastInput_).magnitude() <= kTiltNoise)
        return false;
    lastInputTime_ = scene().clocks().realtime;
    tiltAtLastInput_ = tilt;
    return true;
}

// Looked over every frame of the rest: a figure still drifting, or pushed
// awake again, settles when it has all but stopped.
void PlayController::rest() {
    resting_ = true;
    for (const RosterEntry& e : roster) {
        Figure* f = e.figure;
        engine::Rigidbody2D& body = *f->body;
        // A kinematic one is being swallowed, moved by its swallower.
        if (body.isKinematic()) continue;
        if (body.isAwake() && nearlyStill(body)) body.sleep();
        if (!body.isAwake() && f->face) f->face->setResting(true);
    }
}

void PlayController::endRest() {
    if (!resting_) return;
    resting_ = false;
    for (const RosterEntry& e : roster)
        if (e.figure->face) e.figure->face->setResting(false);
}
