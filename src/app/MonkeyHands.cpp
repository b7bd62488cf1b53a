// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MonkeyHands.h"

#include <algorithm>

namespace {

// Carries a held mouse button and a set of fingers from frame to frame and writes them into the
// input. A press or finger is started once, then moveMouse() and writeFingers() must each run once
// a frame, as they do the counting down. Both use onScreen(), whose last pixel is the size less
// one.
engine::Vec2 onScreen(engine::Vec2 p, engine::Vec2 screen) {
    return {std::clamp(p.x, 0.0f, screen.x - 1), std::clamp(p.y, 0.0f, screen.y - 1)};
}

}  // namespace

void MonkeyHands::pressMouse(engine::InputFrame& next, engine::Vec2 at, engine::Vec2 velocity,
                             int frames) {
    mousePosition_ = at;
    mouseVelocity_ = velocity;
    mouseFramesLeft_ = frames;
    next.mousePosition = at;
    next.mouseDown = true;
    next.mouseHeld = true;
}

void MonkeyHands::addFinger(engine::Vec2 at, engine::Vec2 velocity, int frames, bool cancels) {
    fingers_.push_back({.id = nextFingerId_++,
                        .position = at,
                        .velocity = velocity,
                        .framesLeft = frames,
                        .cancels = cancels});
}

void MonkeyHands::moveMouse(engine::InputFrame& next, engine::Vec2 screen) {
    if (mouseFramesLeft_ <= 0) return;
    mousePosition_ = onScreen(mousePosition_ + mouseVelocity_, screen);
    next.mousePosition = mousePosition_;
    // A press of 1 frame goes down in one frame and up in the next.
    if (--mouseFramesLeft_ == 0) {
        next.mouseUp = true;
        next.mouseHeld = false;
    }
}

void MonkeyHands::writeFingers(engine::InputFrame& next, engine::Vec2 screen) {
    next.touches.clear();
    for (Finger& f : fingers_) {
        engine::TouchPhase phase = engine::TouchPhase::Stationary;
        if (f.isNew) {
            phase = engine::TouchPhase::Began;
            f.isNew = false;
        } else if (--f.framesLeft <= 0) {
            phase = f.cancels ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended;
        } else if (f.velocity.sqrMagnitude() > 0) {
            f.position += f.velocity;
            if (fingersBounce_) {
                // Tested before the clamp hides the overshoot: at x = 1290 on a 1280 wide screen
                // the velocity turns and the finger is put at 1279.
                if (f.position.x < 0 || f.position.x >= screen.x) f.velocity.x = -f.velocity.x;
                if (f.position.y < 0 || f.position.y >= screen.y) f.velocity.y = -f.velocity.y;
            }
            f.position = onScreen(f.position, screen);
            phase = engine::TouchPhase::Moved;
        }
        next.touches.push_back({f.id, f.position, phase});
    }
    // After the loop, so that the ending phase is still reported once.
    std::erase_if(fingers_, [](const Finger& f) { return !f.isNew && f.framesLeft <= 0; });
}
