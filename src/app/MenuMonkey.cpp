// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuMonkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AppFlow.h"
#include "config/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"
#include "shell/GateCooldown.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"

namespace {

enum class Gesture { Tap, Hold, Drag, MultiTouch, DeviceSwitch };

// The weights must add up to 100, the range of the roll in startGesture. With a smaller sum the
// rolls left over would become taps; with a larger one the last gestures would come up less often
// than their weight says.
struct Weighted {
    Gesture gesture;
    int weight;
};

// In 100. A press of several fingers on a desktop is a tap of the mouse.
constexpr Weighted kGestures[] = {{Gesture::Tap, 45},
                                  {Gesture::Hold, 15},
                                  {Gesture::Drag, 25},
                                  {Gesture::MultiTouch, 12},
                                  {Gesture::DeviceSwitch, 3}};
// Frames between one gesture's end and the next, on average: with the
// gestures' own lengths, two or three a second.
constexpr int kGestureEvery = 6;
constexpr int kOnControlChance = 50;      // in 100: the hand goes to a control
// Below 0.5, so the hand lands inside the control: a button 100 pixels wide with its centre at 300
// is pressed between 260 and 340.
constexpr float kOnControlJitter = 0.4f;  // of the control's size, either way
// In play the grown-up's hold brings the menu back after this long.
constexpr long kPlayFrames = 60;
constexpr double kPlayWithin = 10;  // seconds: the goal for reaching play

}  // namespace

// The first draw is thrown away, so gestures start from a state already stepped once from the
// seed.
MenuMonkey::MenuMonkey(AppFlow& flow, std::uint64_t seed)
    : flow_(&flow), pcg_{seed + 0x2545F4914F6CDD1Dull, 1442695040888963407ull} {
    draw();
}

// The upper end is left out: range(2, 6) gives 2 to 5. An empty range gives a and uses up no draw.
int MenuMonkey::range(int a, int b) {
    if (b <= a) return a;
    return a + static_cast<int>(draw() % static_cast<std::uint32_t>(b - a));
}

// Here both ends can come up, since a draw of 4294967295 gives b itself. The division is done in
// double because a float cannot hold all 32 bits of a draw.
float MenuMonkey::range(float a, float b) {
    return a + (b - a) * static_cast<float>(static_cast<double>(draw()) / 4294967295.0);
}

// The order matters: the mouse moves first, then a new gesture may begin, and the fingers are
// written last so that those just added reach this same frame. Whether the hands are busy is read
// before any of it. The one-in-six roll is made only when nothing else forbids a gesture.
void MenuMonkey::update() {
    const bool busy = pointerBusy();
    engine::InputFrame& next = scene().service<engine::Input>().next();
    hands_.moveMouse(next, screenSize());
    // Hands rest while the scenes change and in play; what they hold they let go.
    if (!busy && inMenu_ && !flow_->switching() && range(0, kGestureEvery) == 0) startGesture();
    hands_.writeFingers(next, screenSize());
}

void MenuMonkey::startGesture() {
    int roll = range(0, 100);
    Gesture gesture = kGestures[0].gesture;
    // Takes each weight off the roll until the rest falls below one. A roll of 70 loses 45 and
    // then 15, and the remaining 10 is under 25, so it is a drag.
    for (const Weighted& w : kGestures) {
        if (roll < w.weight) {
            gesture = w.gesture;
            break;
        }
        roll -= w.weight;
    }
    auto& input = scene().service<engine::Input>();
    const bool handheld = input.device() == engine::DeviceType::Handheld;
    switch (gesture) {
        case Gesture::MultiTouch:
            // On a desktop this case falls through and is counted as a tap, so multiTouches counts
            // handheld presses alone.
            if (handheld) {
                ++counts_.multiTouches;
                const int count = range(2, 6);
                for (int i = 0; i < count; ++i) {
                    const engine::Vec2 velocity =
                        chance(50) ? engine::Vec2{range(-15.0f, 15.0f), range(-15.0f, 15.0f)}
                                   : engine::Vec2{};
                    const engine::Vec2 at = target();
                    hands_.addFinger(at, velocity, range(5, 121));
                }
                break;
            }
            [[fallthrough]];
        case Gesture::Tap:
            ++counts_.taps;
            press(target(), {}, range(1, 9));
            break;
        case Gesture::Hold:
            ++counts_.holds;
            press(target(), {}, range(20, 91));
            break;
        case Gesture::Drag: {
            ++counts_.drags;
            const float angle = range(0.0f, 2 * engine::kPi);
            const float speed = range(2.0f, 30.0f);
            press(target(), {speed * std::cos(angle), speed * std::sin(angle)}, range(5, 41));
            break;
        }
        case Gesture::DeviceSwitch:
            ++counts_.deviceSwitches;
            // Later gestures follow the new device, because press and startGesture ask for it each
            // time.
            input.setDevice(handheld ? engine::DeviceType::Desktop : engine::DeviceType::Handheld);
            break;
    }
}

// A mouse press is written into the next frame at once, while a finger is handed over and written
// by writeFingers at the end of update.
void MenuMonkey::press(engine::Vec2 at, engine::Vec2 velocity, int frames) {
    if (scene().service<engine::Input>().device() == engine::DeviceType::Handheld) {
        hands_.addFinger(at, velocity, frames);
        return;
    }
    hands_.pressMouse(scene().service<engine::Input>().next(), at, velocity, frames);
}

engine::Vec2 MenuMonkey::target() {
    const engine::Vec2 screen = screenSize();
    // This random place stands whenever no control can be aimed at: no front page, no UI system,
    // no buttons on the page, or a button without a rectangle on the screen.
    engine::Vec2 at{range(0.0f, screen.x - 1), range(0.0f, screen.y - 1)};
    const auto* navigation = scene().findService<MenuNavigation>();
    const auto* ui = scene().findService<engine::UiSystem>();
    if (navigation && navigation->front() && ui && chance(kOnControlChance)) {
        const auto controls = navigation->front()->getComponentsInChildren<MenuButton>();
        if (!controls.empty()) {
            const MenuButton* control =
                controls[static_cast<std::size_t>(range(0, static_cast<int>(controls.size())))];
            if (const auto rect = ui->screenRect(control->gameObject())) {
                const engine::Vec2 size = rect->size();
                at = rect->center() +
                     engine::Vec2{range(-kOnControlJitter, kOnControlJitter) * size.x,
                                  range(-kOnControlJitter, kOnControlJitter) * size.y};
            }
        }
    }
    // A control at the edge may reach past the screen, and the jitter with it.
    return {std::clamp(at.x, 0.0f, screen.x - 1), std::clamp(at.y, 0.0f, screen.y - 1)};
}

engine::Vec2 MenuMonkey::screenSize() const {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

// One bit for each switch, so that a change to any of them changes the number: music and sound
// effects on without the voice give 1 + 4 = 5.
int MenuMonkey::switches() const {
    AppConfig* config = scene().findService<AppConfig>();
    if (!config) return 0;
    return (config->isPlayMusic() ? 1 : 0) + (config->isPlayVoice() ? 2 : 0) +
           (config->isPlaySfx() ? 4 : 0);
}

// Links can be counted only when the device actions are the recording kind; with any other the
// count stays 0.
long MenuMonkey::opened() const {
    const auto* recorder =
        dynamic_cast<engine::RecordingDeviceActions*>(&engine::DeviceActions::current());
    return recorder ? static_cast<long>(recorder->openedURLs().size()) : 0;
}

// Finds what happened by comparing the present state with the one kept from the last call, so
// changes that come and go between two calls are missed.
void MenuMonkey::checkFrame() {
    const auto* navigation = scene().findService<MenuNavigation>();
    const std::string front =
        navigation && navigation->front() ? navigation->front()->name() : std::string();
    // Worked out before front_ is updated below, and so true just in the frame where the page
    // changes.
    const bool passed = front == "Parents" && front_ != "Parents";
    if (front != front_) {
        counts_.gateOpenings += front == "Lock";
        counts_.gatePasses += passed;
        front_ = front;
    }
    // Every wrong answer sets a new end to the gate's pause.
    const auto* cooldown = scene().findService<GateCooldown>();
    const double pauseEnds = cooldown ? cooldown->pauseEnds : 0;
    // An answer shows either as a new end of the pause (wrong) or as the gate being passed
    // (right).
    counts_.gateAnswers += (pauseEnds != pauseEnds_) + passed;
    pauseEnds_ = pauseEnds;
    const int now = switches();
    // The first call has nothing to compare with and just stores the state.
    if (switches_ && *switches_ != now) ++counts_.settingChanges;
    switches_ = now;
    const long links = opened();
    counts_.linksOpened += links - openedBefore_;
    openedBefore_ = links;
    // Set, not added to, because the request may still stand in later frames.
    if (flow_->quitRequested()) counts_.quits = 1;

    const bool settled = !flow_->switching();
    // Goes round between menu and play. Reaching play notes the time since the visit began; at the
    // 60th frame there the menu is asked for, once, as the count runs on past the == test. When
    // the menu is shown and settled, the next visit's clock starts.
    if (inMenu_ && settled && flow_->shown() == AppScene::Play) {
        counts_.secondsToPlay.push_back(scene().clocks().realtime - visitFrom_);
        inMenu_ = false;
        inPlayFrames_ = 0;
    } else if (!inMenu_ && ++inPlayFrames_ == kPlayFrames) {
        flow_->show(AppScene::Menu);
    } else if (!inMenu_ && settled && flow_->shown() == AppScene::Menu) {
        inMenu_ = true;
        visitFrom_ = scene().clocks().realtime;
    }
}

std::string MenuMonkey::summary() const {
    const MenuMonkeyCounts& c = counts_;
    char play[160];
    if (c.secondsToPlay.empty()) {
        std::snprintf(play, sizeof play, "play never reached");
    } else {
        // Counts the visits that met the goal. A slower one still appears in the total and in the
        // longest time, and fails nothing.
        const long within = std::count_if(c.secondsToPlay.begin(), c.secondsToPlay.end(),
                                          [](double s) { return s <= kPlayWithin; });
        std::snprintf(play, sizeof play,
                      "play first reached after %.1f s; %zu visits reached play, %ld of them "
                      "within %.0f s, the longest after %.1f s",
                      c.secondsToPlay.front(), c.secondsToPlay.size(), within, kPlayWithin,
                      *std::max_element(c.secondsToPlay.begin(), c.secondsToPlay.end()));
    }
    char line[600];
    std::snprintf(line, sizeof line,
                  "menu monkey: %ld taps, %ld holds, %ld drags, %ld multi-finger presses, %ld "
                  "device switches; gate opened %ld times, answered (or pressed beside its keys) "
                  "%ld times, passed %ld times; %ld setting "
                  "changes, %ld links opened, %ld quits; %s",
                  c.taps, c.holds, c.drags, c.multiTouches, c.deviceSwitches, c.gateOpenings,
                  c.gateAnswers, c.gatePasses, c.settingChanges, c.linksOpened, c.quits, play);
    return line;
}
