// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointer events of the UI. A component that is also a PointerHandler
// receives them for its object: the UiSystem finds the front-most graphic
// under the pointer and walks up from its object to the first one with a
// handler (so a press on a button's caption reaches the button).
//
// Order for one press: enter (when the pointer comes over the object), down;
// then exit and enter as it moves off and back; up to the object that took
// the down, wherever the pointer is; click when it is released over that same
// object; for a finger, exit as it lifts. A cancelled touch gets up and no
// click.

#include "engine/core/Math.h"

namespace engine {

// The mouse's pointer id; touches use their finger ids.
inline constexpr int kMousePointerId = -1;

struct PointerEvent {
    int pointerId = kMousePointerId;
    Vec2 position;  // screen pixels, origin bottom left
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace engine
