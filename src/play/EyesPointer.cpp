// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/EyesPointer.h"

#include "common/PrimaryPointer.h"
#include "engine/render/Camera.h"
#include "looks/Eyes.h"

namespace {

std::optional<engine::Vec3> toWorld(engine::Vec2 screen) {
    // Without a main camera there is no world point, and read() then reports nothing for the
    // frame.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint(engine::Vec3(screen, 0));
}

}  // namespace

std::optional<EyesPointer::Reading> EyesPointer::read() {
    const auto pointer = PrimaryPointer::read();
    if (!pointer) return std::nullopt;
    // The press is recorded before any later return, so a frame without a reading still keeps the
    // held state right.
    if (pointer->began) mouseHeld_ = pointer->isMouse;
    if (pointer->ended) mouseHeld_ = false;
    // The mouse is followed from its press, a finger once it moves.
    const bool follows = pointer->isMouse ? mouseHeld_ : pointer->moved;
    // On release mouseHeld_ is already false, so the end of a press is let through by its own
    // test.
    if (!follows && !pointer->ended) return std::nullopt;
    const auto world = toWorld(pointer->position);
    if (!world) return std::nullopt;
    return Reading{*world, pointer->ended};
}

void EyesPointer::show(const Reading& reading, Eyes& eyes) {
    // On release the point is ignored.
    if (reading.released)
        eyes.lookStraight();
    else
        eyes.lookAt(reading.world);
}
