// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PrimaryPointer.h"

#include "engine/input/Input.h"

// Condenses the frame's mouse or touch state into one pointer value, choosing the source by device
// type and keeping nothing between calls.
std::optional<PrimaryPointer> PrimaryPointer::read() {
    using engine::Input;
    using engine::TouchPhase;
    if (Input::deviceType() == engine::DeviceType::Desktop)
        return PrimaryPointer{.position = Input::mousePosition(),
                              .isMouse = true,
                              .began = Input::getMouseButtonDown(),
                              .ended = Input::getMouseButtonUp()};
    if (Input::touchCount() == 0) return std::nullopt;
    const engine::Touch& touch = Input::getTouch(0);
    // A cancelled touch sets both ended and cancelled, so code that watches only ended still lets
    // go of what it held.
    return PrimaryPointer{
        .position = touch.position,
        .began = touch.phase == TouchPhase::Began,
        .moved = touch.phase == TouchPhase::Moved,
        .ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled,
        .cancelled = touch.phase == TouchPhase::Cancelled};
}
