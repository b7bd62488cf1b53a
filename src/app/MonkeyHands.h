// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a monkey holds down and writes into the next input frame as the window
// would report it: the mouse button, dragged at a steady velocity, and fingers,
// each moving at its own. Positions are screen pixels, kept on the screen.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

class MonkeyHands {
public:
    // Whether a finger that reaches the screen's edge turns back; else it stops there.
    explicit MonkeyHands(bool fingersBounce) : fingersBounce_(fingersBounce) {}

    bool busy() const { return mouseFramesLeft_ > 0 || !fingers_.empty(); }

    // The button goes down at `at` in `next`, moves by `velocity` a frame and is
    // released after `frames`.
    void pressMouse(engine::InputFrame& next, engine::Vec2 at, engine::Vec2 velocity, int frames);
    // A finger down from the next written frame; `cancels`: it ends cancelled, not lifted.
    void addFinger(engine::Vec2 at, engine::Vec2 velocity, int frames, bool cancels = false);

    // The held mouse's move, and its release when its frames are up.
    void moveMouse(engine::InputFrame& next, engine::Vec2 screen);
    // Every finger's phase and place into `next.touches`; ended ones are let go.
    void writeFingers(engine::InputFrame& next, engine::Vec2 screen);

private:
    struct Finger {
        int id;
        engine::Vec2 position;
        engine::Vec2 velocity;  // pixels per frame
        int framesLeft;
        bool cancels;
        bool isNew = true;
    };

    bool fingersBounce_;
    int mouseFramesLeft_ = 0;
    engine::Vec2 mousePosition_;
    engine::Vec2 mouseVelocity_;
    std::vector<Finger> fingers_;
    int nextFingerId_ = 1;
};
