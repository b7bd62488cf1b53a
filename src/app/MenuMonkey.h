// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A toddler at the menu: a seeded random stream of taps, holds, drags and
// presses of several fingers at once on the menu's screens, two or three a
// second, with the mouse on a desktop and with fingers on a handheld device
// (between gestures the device may change its kind). Some taps land anywhere
// on the screen, the others on one of the controls of the screen in front, as
// a child's hand goes to what stands out.
//
// After every frame checkFrame() watches what the hands did: the gate passed
// (the parents' screen came to the front), a stored setting changed, a link
// opened, the toy quit, and how long each visit to the menu took to reach the
// play scene. Each time play is reached, a grown-up's hold brings the menu
// back a second later, so that the whole run is spent at the menu.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/MonkeyHands.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Pcg32.h"

class AppFlow;

struct MenuMonkeyCounts {
    long taps = 0;
    long holds = 0;
    long drags = 0;
    long multiTouches = 0;
    long deviceSwitches = 0;
    long gateOpenings = 0;  // the gate came to the front
    long gateAnswers = 0;   // answers given, presses beside the gate's keys included
    long gatePasses = 0;    // the parents' screen came to the front
    long settingChanges = 0;
    long linksOpened = 0;
    long quits = 0;
    std::vector<double> secondsToPlay;  // for each menu visit that reached play
};

class MenuMonkey : public engine::Component {
public:
    MenuMonkey(AppFlow& flow, std::uint64_t seed);

    // Writes the input of the next frame.
    void update() override;
    // Watches the frame just run; call after every frame.
    void checkFrame();

    const MenuMonkeyCounts& counts() const { return counts_; }
    // One line: every count, and the seconds from the start to the first play.
    std::string summary() const;

private:
    std::uint32_t draw() { return pcg_.next(); }
    int range(int a, int b);  // a to b − 1
    float range(float a, float b);
    bool chance(int percent) { return range(0, 100) < percent; }

    void startGesture();
    void press(engine::Vec2 at, engine::Vec2 velocity, int frames);
    engine::Vec2 target();
    engine::Vec2 screenSize() const;
    bool pointerBusy() const { return hands_.busy(); }
    // The three stored switches, as one number.
    int switches() const;
    long opened() const;

    AppFlow* flow_;
    engine::Pcg32 pcg_;
    MenuMonkeyCounts counts_;

    // Fingers stop at the screen's edge.
    MonkeyHands hands_{false};

    double visitFrom_ = 0;  // when the menu came up, on the scene's real clock
    long inPlayFrames_ = 0;
    bool inMenu_ = true;
    std::string front_;
    double pauseEnds_ = 0;  // of the gate's pause, as last seen
    std::optional<int> switches_;
    long openedBefore_ = 0;
};
