// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames of a headless scene driven by the mouse at `at` (pixels, origin bottom
// left), written into the input's next frame as the window would.

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

// One frame in which the left button goes down and/or up.
inline void mouseFrame(engine::Scene& scene, engine::Input& input, float seconds, engine::Vec2 at,
                       bool down = false, bool up = false) {
    engine::InputFrame& next = input.next();
    next.mousePosition = at;
    next.mouseDown = down;
    next.mouseUp = up;
    if (down) next.mouseHeld = true;
    if (up) next.mouseHeld = false;
    scene.frame(seconds);
}

// A press in one frame and its release in the next.
inline void mouseClick(engine::Scene& scene, engine::Input& input, float seconds, engine::Vec2 at) {
    mouseFrame(scene, input, seconds, at, true);
    mouseFrame(scene, input, seconds, at, false, true);
}
