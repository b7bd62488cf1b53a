// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one pointer that single-pointer code follows: the left mouse button on a
// desktop, the first touch elsewhere, as the input's readers show this frame
// (claimed presses unseen). A quick click may go down and up between two
// frames: both are reported, the press first. A cancelled touch ends as a
// lifted one does, marked cancelled.

#include <optional>

#include "engine/core/Math.h"

struct PrimaryPointer {
    engine::Vec2 position;  // pixels, origin bottom left
    bool isMouse = false;
    bool began = false;      // pressed this frame
    bool moved = false;      // a finger that moved this frame; never set for the mouse
    bool ended = false;      // lifted or cancelled this frame
    bool cancelled = false;  // ended by the system rather than lifted

    // This frame's pointer; none on a handheld with no touch. Reads the
    // current scene's input.
    static std::optional<PrimaryPointer> read();
};
