// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A soak of the play scene in the manner of a UI exerciser's monkey: a random
// stream of input weighted for a touch toy — mostly taps and drags (with the
// mouse on a desktop, with a finger on a handheld device; some clicks go down
// and up within one frame, some touches end cancelled), then several fingers
// at once, key presses (arrows and any others), tilts of the accelerometer,
// window resizes, pauses with the game clock stopped, and now and then a switch
// between desktop and handheld. Taps and drags start on a figure more often
// than not, as a child's do.
//
// The monkey draws from its own generator, seeded by MonkeyDef::seed, so one
// seed replays the same stream of events (the play draws from the engine's).
// After every frame checkFrame() checks the play rules (checkPlayInvariants)
// and a watchdog: the play mode must change within `stuckSeconds` of game time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/MonkeyHands.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Pcg32.h"
#include "play/PlayModes.h"

class PlayController;

struct MonkeyDef {
    std::uint64_t seed = 1;
    // Game time one play mode may last before the run counts as stuck: far longer
    // than any mode takes under the monkey's hands.
    double stuckSeconds = 300;
};

struct MonkeyCounts {
    long taps = 0;
    long oneFrameClicks = 0;  // taps whose button went down and up in one frame
    long drags = 0;
    long multiTouches = 0;
    long cancelledTouches = 0;  // fingers whose touch ends cancelled
    long keyPresses = 0;
    long tilts = 0;
    long resizes = 0;
    long pauses = 0;
    long deviceSwitches = 0;
    long modeChanges = 0;
    long cycles = 0;  // entries into the first mode again
    double longestModeSeconds = 0;
    long brokenRules = 0;  // broken play rules, one per rule and frame
    bool stuck = false;
};

class Monkey : public engine::Component {
public:
    // `onFailure` receives one line for each of the first failures (later ones are only counted).
    Monkey(PlayController& game, MonkeyDef def, std::function<void(const std::string&)> onFailure);

    // Writes the input of the next frame.
    void update() override;
    // Checks the frame just run; call after every frame.
    void checkFrame();

    const MonkeyCounts& counts() const { return counts_; }
    bool failed() const { return counts_.brokenRules > 0 || counts_.stuck; }
    // One line: every count.
    std::string summary() const;

private:
    // PCG32, kept apart from the engine's generator.
    class Draws {
    public:
        explicit Draws(std::uint64_t seed);
        std::uint32_t next() { return pcg_.next(); }
        int range(int a, int b);  // a to b − 1
        float range(float a, float b);
        bool chance(int percent) { return range(0, 100) < percent; }

    private:
        engine::Pcg32 pcg_;
    };
    struct HeldKey {
        int key;
        int framesLeft;
    };

    void advance();
    void startEvent(int event);  // an Event of the .cpp
    bool pointerBusy() const { return hands_.busy(); }
    void startTap();
    void startDrag();
    // A finger on a handheld, the mouse button elsewhere, held for `frames` while moving by
    // `velocity` a frame.
    void press(engine::Vec2 at, engine::Vec2 velocity, int frames);
    // A finger at `at`, held for `frames` while moving by `velocity` a frame.
    void addFinger(engine::Vec2 at, engine::Vec2 velocity, int frames);
    void startMultiTouch();
    void startKeyPress();
    void startTilt();
    void resize();
    void startPause();
    void switchDevice();
    engine::Vec2 target();
    engine::Vec2 direction(float minSpeed, float maxSpeed);
    engine::Vec2 screenSize() const;
    void fail(const std::string& line);

    PlayController* game_;
    MonkeyDef def_;
    std::function<void(const std::string&)> onFailure_;
    Draws draws_;
    MonkeyCounts counts_;

    MonkeyHands hands_{true};
    std::vector<HeldKey> keys_;
    engine::Vec3 tilt_{0, 0, -1};
    engine::Vec3 tiltStep_;
    int tiltFramesLeft_ = 0;
    int pauseFramesLeft_ = 0;

    long frame_ = 0;
    PlayMode mode_;
    double modeSince_ = 0;
    int failuresShown_ = 0;
};
