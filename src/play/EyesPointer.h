// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the figures' eyes follow, read from the input once a frame: the pressed
// mouse on a desktop, the first finger elsewhere. The play controller reads it
// and hands the eyes the point; the eyes themselves never read input.

#include <optional>

#include "engine/core/Math.h"

class Eyes;

class EyesPointer {
public:
    struct Reading {
        engine::Vec3 world;  // the pointer on the camera's plane
        bool released;       // lifted this frame: the pupils go back to the middle
    };

    // This frame's pointer for the eyes, none when there is nothing to follow.
    std::optional<Reading> read();
    // Turns the eyes towards the reading, or sends their pupils home.
    static void show(const Reading& reading, Eyes& eyes);

private:
    bool mouseHeld_ = false;
};
