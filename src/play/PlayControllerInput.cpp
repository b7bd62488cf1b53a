// SPDX-License-Identifier: GPL-3.0-or-later
// Touch (or mouse), tilt and arrow keys of the play scene.

#include <vector>

#include "common/PrimaryPointer.h"
#include "effects/BackgroundColor.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "looks/Eyes.h"
#include "looks/Face.h"
#include "play/PlayController.h"
#include "play/PushVector.h"

namespace {

constexpr float kTouchPush = 0.05f;
constexpr float kPointerStartDistance = 50;  // pixels from the down point
// The pointer trails the finger in front of the figures (the touch's own world
// point lies at the camera's depth, where nothing is drawn).
constexpr float kPointerZ = -1;

// Without a main camera the screen coordinates themselves serve as the world point.
engine::Vec3 worldPoint(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, 0}) : engine::Vec3(screen);
}

bool differs(engine::Vec2 a, engine::Vec2 b) {
    // Squared, this is a distance of 0.00001 pixels, so practically every movement counts.
    return (a - b).sqrMagnitude() >= 1e-10f;
}

}  // namespace

// Distances are measured before either handler runs, because both read them from the roster.
void PlayController::readTouches() {
    const auto pointer = PrimaryPointer::read();
    if (!pointer) return;
    const engine::Vec2 p = pointer->position;
    // In this function previousTouch is set only by a press, so the comparison is with the down
    // point. A finger held still away from that point keeps pushing every frame.
    if (isTouchDown && differs(p, previousTouch)) {
        measureHitDistances(p);
        onFingerMove(p);
    }
    if (pointer->began) {
        measureHitDistances(p);
        onFingerDown(p);
        isTouchDown = true;
        previousTouch = p;
    }
    // After the press when both came in one frame, or the press would be left held.
    if (pointer->ended) onFingerUp();
}

void PlayController::measureHitDistances(engine::Vec2 pos) {
    // Takes the screen position, not the world point. A distance of 0 means that the touch is on
    // the figure.
    for (RosterEntry& e : roster) e.hitDistance = e.figure->hitDistance(pos);
}

void PlayController::onFingerDown(engine::Vec2 pos) {
    touchWorldPosition = worldPoint(pos);
    // The walk goes over the roster as it stands at the touch: an action may take
    // the touched figure out or append new ones, and neither changes who is walked.
    const std::vector<RosterEntry> walk = roster;
    bool found = false;
    // Goes from the newest entry to the oldest. With distances 12, 0, 0, 30 the last figure is
    // pushed, the third gets the action, the second is left alone and the first is pushed.
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        Figure* figure = it->figure;
        // The action can end a mode, and entering ChangePattern swaps roster[0], which may still
        // lie ahead in this walk.
        if (found && !isInPlay(figure)) continue;
        if (it->hitDistance != 0) {
            figure->addImpulse(
                pushVector(figure->transform().position().xy(), touchWorldPosition.xy(), kTouchPush,
                           it->hitDistance, viewHeight()),
                engine::ForceMode2D::Impulse);
        } else if (!found) {
            found = true;
            applyTouchAction(figure);
        }
    }
    if (found) return;
    applyEmptySpaceAction();
    if (auto* background = scene().findService<BackgroundColor>()) background->pickRandomColor();
}

void PlayController::onFingerMove(engine::Vec2 pos) {
    const engine::Vec3 w = worldPoint(pos);
    const std::size_t n = roster.size();
    // Once set, this holds until the finger lifts, even if it returns to the start. From (100,
    // 100), a move to (130, 140) is exactly 50 pixels and not yet enough.
    if (!isPointerMoving)
        isPointerMoving = (previousTouch - pos).magnitude() > kPointerStartDistance;
    if (isPointerMoving)
        if (engine::ParticleSystem* pointer = currentPointer())
            pointer->transform().setPosition({w.x, w.y, kPointerZ});
    for (std::size_t i = 0; i < n && i < roster.size(); ++i) {
        const RosterEntry& e = roster[i];
        const engine::Vec2 v = pushVector(e.figure->transform().position().xy(), w.xy(), kTouchPush,
                                          e.hitDistance, viewHeight());
        // The touched figure is dragged along only while it overlaps no other; the rest are always
        // pushed.
        if (e.hitDistance != 0 || e.figure->overlaps().empty())
            e.figure->addImpulse(v, engine::ForceMode2D::Impulse);
    }
}

void PlayController::onFingerUp() {
    isTouchDown = false;
    isPointerMoving = false;
    releasePointer();
}

// Picks one template at random on the first use and keeps that effect until releasePointer. The
// result is null when there are no templates.
engine::ParticleSystem* PlayController::currentPointer() {
    if (!currentPointer_ && !pointerTemplates.empty()) {
        const auto& recipe = pointerTemplates[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(pointerTemplates.size())))];
        currentPointer_ = scene().instantiate(*recipe).getComponent<engine::ParticleSystem>();
    }
    return currentPointer_.get();
}

void PlayController::releasePointer() {
    // Ending the loop lets the effect run out instead of vanishing. Dropping the reference makes
    // the next drag pick a new one.
    if (engine::ParticleSystem* pointer = currentPointer_.get()) pointer->setLooping(false);
    currentPointer_ = nullptr;
}

void PlayController::readTilt() {
    const engine::Vec2 a = engine::Input::acceleration().xy();
    const engine::Vec2 p = previousTilt;
    // Kept up to date during the rest too, or the first frame after it would push by the whole
    // difference built up meanwhile.
    previousTilt = a;
    // At rest the sensor's noise must not wake the sleeping figures.
    if (resting_) return;
    const float h = viewHeight();
    const engine::Camera* camera = engine::Camera::main();
    const float aspect = camera ? camera->aspect() : 1.0f;
    const std::size_t n = roster.size();
    for (std::size_t i = 0; i < n && i < roster.size(); ++i) {
        Figure* f = roster[i].figure;
        const float m = f->body->mass();
        // Only the change in tilt pushes, so a device held at a steady slant does nothing. A
        // change of 0.1 in x with h = 2, aspect 1.5 and mass 1 gives 37.5. The factor m makes
        // heavy and light figures speed up alike.
        f->addImpulse({(a.x - p.x) * h * 125 * aspect * m, (a.y - p.y) * h * 125 * m},
                      engine::ForceMode2D::Force);
    }
}

void PlayController::readArrowKeys() {
    using engine::Input;
    using engine::Key;
    const float f = viewHeight() * 5;
    engine::Vec2 v;
    // One direction at a time: with several keys held, the first in this order wins.
    if (Input::getKey(Key::Left))
        v = {-f, 0};
    else if (Input::getKey(Key::Right))
        v = {f, 0};
    else if (Input::getKey(Key::Up))
        v = {0, f};
    else if (Input::getKey(Key::Down))
        v = {0, -f};
    else
        return;
    for (const RosterEntry& e : roster)
        e.figure->addImpulse(v * e.figure->body->mass(), engine::ForceMode2D::Force);
}

void PlayController::guideEyes() {
    const auto reading = eyesPointer_.read();
    // Without a reading the eyes are left as they are.
    if (!reading) return;
    for (const RosterEntry& e : roster)
        if (Eyes* eyes = e.figure->face ? e.figure->face->eyes.get() : nullptr)
            EyesPointer::show(*reading, *eyes);
}
