// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-up's way out of the toy, which a child mashing keys or the screen
// does not make: Ctrl and Q held together with no other key, or one finger held
// on each top corner of the screen with no other finger, for three seconds of
// real time. While it is held the screen darkens through the black cover; let
// go and it clears again; held to the end the screen is black and the gesture
// is complete (the app then leaves the play scene or quits).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
struct InputFrame;
}

struct ExitGestureDef {
    float holdSeconds = 3;
    // Side of each corner square, as a part of the screen's shorter side.
    float cornerSize = 0.12f;
};

// The hold, from input frames alone.
class ExitGesture {
public:
    explicit ExitGesture(ExitGestureDef def = {}) : def_(def) {}

    // True while the frame holds the gesture: the keys or the two corner touches
    // (a touch lifting in this frame no longer holds). `screen` is in pixels.
    bool isHeld(const engine::InputFrame& frame, engine::Vec2 screen) const;
    // Feeds one frame that came `seconds` of real time after the previous one:
    // the hold grows while held and starts again from nothing once let go.
    // Returns progress().
    float advance(const engine::InputFrame& frame, engine::Vec2 screen, float seconds);
    // 0 when not held, rising to 1 over the hold time.
    float progress() const;
    // Stays true once the hold has lasted the whole hold time, until restart().
    bool complete() const { return complete_; }
    // Ends the hold, completed or under way: complete() is false again, and the
    // next hold begins only once this one has been let go, so that hands still
    // on the keys after it do not count towards it.
    void restart();

private:
    ExitGestureDef def_;
    float heldSeconds_ = 0;
    bool complete_ = false;
    bool awaitingRelease_ = false;
};

// Reads the scene's input every frame on the real-time clock and shows the hold
// on the black cover (ScreenCover): from the cover's opacity when the
// hold began up to opaque at the end; a release fades the cover back to clear.
class ExitGestureCover : public engine::Component {
public:
    explicit ExitGestureCover(ExitGestureDef def = {}) : gesture_(def) {}

    bool complete() const { return gesture_.complete(); }
    float progress() const { return gesture_.progress(); }
    // Ends the hold as ExitGesture::restart does; the cover is left as the hold
    // left it, for whatever takes it over.
    void restart() { gesture_.restart(); }

    void update() override;

private:
    ExitGesture gesture_;
    float coverAtStart_ = 0;
};
