// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "play/PlayController.h"
#include "scenes/PlayInvariants.h"

namespace {

// Feeds the play scene seeded random input and checks the play after each frame. update() first
// lets advance() carry on what is already held, then may start one gesture and one other event,
// and last writes the fingers into the next input frame. What an event starts lives on as frame
// counters, in hands_ and in the key, tilt and pause members, which later updates count down.
// checkFrame() turns mode changes and broken rules into counts_, which summary() prints. A change
// in the number or order of the draws changes what a seed replays.
enum class Event { Tap, Drag, MultiTouch, KeyPress, Tilt, Resize, Pause, DeviceSwitch };

// One row of a table for pick(). The weights of a table must add up to 100, or some rolls fall
// through to its first row.
struct Weighted {
    Event event;
    int weight;
};

// Gestures of the hands on the screen, one at a time, in 100; between two of
// them the device may change its kind.
constexpr Weighted kGestures[] = {
    {Event::Tap, 48}, {Event::Drag, 34}, {Event::MultiTouch, 15}, {Event::DeviceSwitch, 3}};
constexpr int kGestureEvery = 5;  // frames between one gesture's end and the next, on average
// Everything else, beside the gestures, in 100; one that finds its channel busy
// (that key held, a pause running) is dropped and not counted.
constexpr Weighted kOthers[] = {
    {Event::KeyPress, 45}, {Event::Tilt, 37}, {Event::Resize, 12}, {Event::Pause, 6}};
constexpr int kOtherEvery = 60;      // frames between them, on average
constexpr int kOnFigureChance = 60;  // in 100: a tap or drag starts on a figure
constexpr float kFigureJitter = 30;  // pixels around the figure's centre
// In 100: a tap with the mouse goes down and up between two frames; a finger's
// touch ends cancelled (by the system) rather than lifted.
constexpr int kOneFrameClickChance = 15;
constexpr int kCancelChance = 8;
// The limit is shared by broken rules and the watchdog's line.
constexpr int kFailuresShown = 10;

// The event of a table that a roll from 0 to 99 falls on.
template <std::size_t N>
int pick(const Weighted (&table)[N], int roll) {
    // Each row takes its weight off the roll until one covers it. In kGestures a roll of 85 passes
    // Tap (85 − 48 = 37) and Drag (37 − 34 = 3) and stops at MultiTouch, as 3 < 15.
    for (const Weighted& w : table) {
        if (roll < w.weight) return static_cast<int>(w.event);
        roll -= w.weight;
    }
    // Not reached by a roll below 100 while the weights add up to 100.
    return static_cast<int>(table[0].event);
}

}  // namespace

// The sum is unsigned and wraps, so every seed is accepted. The first number drawn is thrown away.
Monkey::Draws::Draws(std::uint64_t seed)
    : pcg_{seed + 0x9E3779B97F4A7C15ull, 1442695040888963407ull} {
    next();
}

// An empty range gives `a` and draws nothing, so the stream does not move on. Otherwise range(5,
// 61) gives 5 to 60.
int Monkey::Draws::range(int a, int b) {
    if (b <= a) return a;
    return a + static_cast<int>(next() % static_cast<std::uint32_t>(b - a));
}

// Both ends can come up, since the largest draw divides to exactly 1. The division is done in
// double because a float cannot hold all 32 bits of a draw.
float Monkey::Draws::range(float a, float b) {
    return a + (b - a) * static_cast<float>(static_cast<double>(next()) / 4294967295.0);
}

// Keeps a pointer to `game`, which must outlive the monkey. Starting from the mode now running
// keeps the first checkFrame() from counting a change that never happened.
Monkey::Monkey(PlayController& game, MonkeyDef def,
               std::function<void(const std::string&)> onFailure)
    : game_(&game),
      def_(def),
      onFailure_(std::move(onFailure)),
      draws_(def.seed),
      mode_(game.modeCycle.mode()) {}

void Monkey::update() {
    // Busy as the frame began: the mouse's release that advance() writes goes out
    // with the next frame, and a device switched before then would hide it.
    const bool busy = pointerBusy();
    // Runs before new events start, so that a key or press begun in this update is not already
    // counted down by it.
    advance();
    // While a pointer is busy no gesture number is drawn at all; the roll for the other events
    // below is made on every frame.
    if (!busy && draws_.range(0, kGestureEvery) == 0)
        startEvent(pick(kGestures, draws_.range(0, 100)));
    if (draws_.range(0, kOtherEvery) == 0) startEvent(pick(kOthers, draws_.range(0, 100)));

    // The fingers, as the window would report them this frame.
    hands_.writeFingers(scene().service<engine::Input>().next(), screenSize());
}

void Monkey::advance() {
    engine::InputFrame& next = scene().service<engine::Input>().next();
    hands_.moveMouse(next, screenSize());
    for (HeldKey& k : keys_)
        if (--k.framesLeft <= 0) next.setKey(static_cast<engine::Key>(k.key), false);
    // Only after the loop above has written the releases, or an expired key would stay held.
    std::erase_if(keys_, [](const HeldKey& k) { return k.framesLeft <= 0; });
    if (tiltFramesLeft_ > 0) {
        tilt_ += tiltStep_;
        --tiltFramesLeft_;
        next.acceleration = tilt_;
    }
    // Counted in updates, not in game time, which stands still during the pause and would never
    // end it.
    if (pauseFramesLeft_ > 0 && --pauseFramesLeft_ == 0) engine::Time::setTimeScale(1);
}

void Monkey::startEvent(int event) {
    switch (static_cast<Event>(event)) {
        case Event::Tap:
            startTap();
            break;
        case Event::Drag:
            startDrag();
            break;
        case Event::MultiTouch:
            startMultiTouch();
            break;
        case Event::KeyPress:
            startKeyPress();
            break;
        case Event::Tilt:
            startTilt();
            break;
        case Event::Resize:
            resize();
            break;
        case Event::Pause:
            startPause();
            break;
        case Event::DeviceSwitch:
            switchDevice();
            break;
    }
}

void Monkey::startTap() {
    ++counts_.taps;
    const engine::Vec2 at = target();
    if (engine::Input::deviceType() == engine::DeviceType::Desktop &&
        draws_.chance(kOneFrameClickChance)) {
        // This click bypasses hands_: press and release are both in this one frame, so nothing is
        // left to move or release later.
        ++counts_.oneFrameClicks;
        engine::InputFrame& next = scene().service<engine::Input>().next();
        next.mousePosition = at;
        next.mouseDown = next.mouseUp = true;
        next.mouseHeld = false;
        return;
    }
    press(at, {}, draws_.range(1, 9));
}

void Monkey::startDrag() {
    ++counts_.drags;
    const engine::Vec2 at = target();
    // Drawn in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated and the replay depends on the order of draws.
    const engine::Vec2 velocity = direction(2, 40);
    press(at, velocity, draws_.range(5, 61));
}

void Monkey::press(engine::Vec2 at, engine::Vec2 velocity, int frames) {
    if (engine::Input::deviceType() == engine::DeviceType::Handheld) {
        addFinger(at, velocity, frames);
        return;
    }
    hands_.pressMouse(scene().service<engine::Input>().next(), at, velocity, frames);
}

void Monkey::addFinger(engine::Vec2 at, engine::Vec2 velocity, int frames) {
    // The ending is settled when the finger goes down, so cancelledTouches also includes fingers
    // still on the screen when a run stops.
    const bool cancels = draws_.chance(kCancelChance);
    counts_.cancelledTouches += cancels;
    hands_.addFinger(at, velocity, frames, cancels);
}

// Puts 2 to 5 fingers down at once, each held for its own 5 to 90 frames. It goes to addFinger()
// directly, not through press(), so a desktop gets touches here too. No new gesture starts until
// the last of them is gone.
void Monkey::startMultiTouch() {
    ++counts_.multiTouches;
    const int count = draws_.range(2, 6);
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 at = target();
        const engine::Vec2 velocity = draws_.chance(50) ? direction(1, 20) : engine::Vec2{};
        addFinger(at, velocity, draws_.range(5, 91));
    }
}

// Presses one or two arrows, or one to three keys of any kind, all held for the same number of
// frames. It counts once per event, not per key, and not at all if every key drawn was already
// held.
void Monkey::startKeyPress() {
    constexpr int kArrows = 4;  // Left, Right, Up, Down come first
    constexpr int kKeys = static_cast<int>(engine::Key::Count);
    const bool arrows = draws_.chance(60);
    const int count = draws_.range(1, arrows ? 3 : 4);
    const int frames = arrows ? draws_.range(5, 121) : draws_.range(1, 41);
    engine::InputFrame& next = scene().service<engine::Input>().next();
    bool pressed = false;
    for (int i = 0; i < count; ++i) {
        const int key = arrows ? draws_.range(0, kArrows) : draws_.range(0, kKeys);
        // Also catches a key drawn twice in this loop. With two entries for one key, the shorter
        // would release it while the other still counted.
        if (std::any_of(keys_.begin(), keys_.end(),
                        [key](const HeldKey& k) { return k.key == key; }))
            continue;
        keys_.push_back({key, frames});
        next.setKey(static_cast<engine::Key>(key), true);
        next.keysDown[static_cast<std::size_t>(key)] = true;
        pressed = true;
    }
    counts_.keyPresses += pressed;
}

// Sets out from the present tilt_ towards a random target, which advance() reaches in equal steps:
// from z = −1 to −0.4 in 6 frames is 0.1 a frame. A tilt begun during another replaces it midway.
void Monkey::startTilt() {
    ++counts_.tilts;
    // Mostly a tilt of a device held in the hands, sometimes a hard shake.
    const float reach = draws_.chance(85) ? 1.2f : 3.0f;
    const engine::Vec3 target{draws_.range(-reach, reach), draws_.range(-reach, reach),
                              draws_.range(-reach, 0.0f)};
    // At least 1, so the division below is never by zero.
    tiltFramesLeft_ = draws_.range(1, 61);
    tiltStep_ = (target - tilt_) / static_cast<float>(tiltFramesLeft_);
}

void Monkey::resize() {
    ++counts_.resizes;
    const bool portrait = draws_.chance(30);
    int w = draws_.range(320, 2561), h = draws_.range(240, 1601);
    // Swaps the sides only when their shape is not the one drawn: 500x900 with `portrait` false
    // becomes 900x500. Portrait screens can therefore be as narrow as 240 pixels.
    if (portrait != (h > w)) std::swap(w, h);
    engine::Screen::setSize(w, h);
    // A window's drawing surface follows its size; the headless one must too, or
    // it would set the old size back at the next frame.
    if (auto* graphics = scene().findService<engine::Graphics>())
        graphics->setBackend(std::make_unique<engine::NullBackend>(w, h));
}

void Monkey::startPause() {
    // Returns before counting, and leaves the running pause at its own length.
    if (pauseFramesLeft_ > 0) return;
    ++counts_.pauses;
    pauseFramesLeft_ = draws_.range(10, 91);
    engine::Time::setTimeScale(0);
}

void Monkey::switchDevice() {
    ++counts_.deviceSwitches;
    auto& input = scene().service<engine::Input>();
    input.setDevice(input.device() == engine::DeviceType::Desktop ? engine::DeviceType::Handheld
                                                                  : engine::DeviceType::Desktop);
}

engine::Vec2 Monkey::target() {
    const engine::Vec2 screen = screenSize();
    // Drawn even when a figure then replaces it. The braces evaluate from left to right, which
    // keeps x before y in the stream.
    engine::Vec2 at{draws_.range(0.0f, screen.x - 1), draws_.range(0.0f, screen.y - 1)};
    const engine::Camera* camera = engine::Camera::main();
    const auto& roster = game_->roster;
    if (camera && !roster.empty() && draws_.chance(kOnFigureChance)) {
        const Figure* f =
            roster[static_cast<std::size_t>(draws_.range(0, static_cast<int>(roster.size())))]
                .figure;
        at = camera->worldToScreenPoint(f->transform().position()).xy() +
             engine::Vec2{draws_.range(-kFigureJitter, kFigureJitter),
                          draws_.range(-kFigureJitter, kFigureJitter)};
    }
    // A figure may stand beyond the camera's view, and the jitter can carry a point over the edge,
    // so the result is brought back onto the screen.
    return {std::clamp(at.x, 0.0f, screen.x - 1), std::clamp(at.y, 0.0f, screen.y - 1)};
}

engine::Vec2 Monkey::direction(float minSpeed, float maxSpeed) {
    const float angle = draws_.range(0.0f, 2 * engine::kPi);
    const float speed = draws_.range(minSpeed, maxSpeed);
    return {speed * std::cos(angle), speed * std::sin(angle)};
}

engine::Vec2 Monkey::screenSize() const {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

// Counts a change of mode, or else lets the watchdog look at how long the present one has lasted.
// The `stuck` flag is never cleared, so a run reports it once, even if the mode moves on
// afterwards.
void Monkey::checkFrame() {
    ++frame_;
    const double now = scene().clocks().time;
    const PlayMode mode = game_->modeCycle.mode();
    if (mode != mode_) {
        ++counts_.modeChanges;
        if (mode == kFirstPlayMode) ++counts_.cycles;
        counts_.longestModeSeconds = std::max(counts_.longestModeSeconds, now - modeSince_);
        mode_ = mode;
        modeSince_ = now;
    } else if (!counts_.stuck && now - modeSince_ > def_.stuckSeconds) {
        counts_.stuck = true;
        char line[160];
        std::snprintf(line, sizeof line,
                      "frame %ld: the play mode %s has not changed for %.0f s of game time", frame_,
                      playModeName(mode), def_.stuckSeconds);
        fail(line);
    }
    for (const std::string& rule : checkPlayInvariants(*game_)) {
        // A rule that stays broken for 60 frames adds 60.
        ++counts_.brokenRules;
        fail("frame " + std::to_string(frame_) + ": " + rule);
    }
}

// Only passes lines on, up to the limit; the callers do the counting, so failed() does not depend
// on what was shown. An empty onFailure_ is allowed.
void Monkey::fail(const std::string& line) {
    if (failuresShown_ >= kFailuresShown || !onFailure_) return;
    ++failuresShown_;
    onFailure_(line);
}

std::string Monkey::summary() const {
    const MonkeyCounts& c = counts_;
    // Includes the mode still running, which checkFrame() has not yet entered in
    // longestModeSeconds because it does so only at a change.
    const double longest = std::max(c.longestModeSeconds, scene().clocks().time - modeSince_);
    char line[400];
    std::snprintf(
        line, sizeof line,
        "monkey: %ld taps (%ld clicks in one frame), %ld drags, %ld multi-finger touches (%ld "
        "cancelled touches in all), %ld key presses, %ld tilts, %ld resizes, %ld pauses, %ld "
        "device switches; %ld mode changes, %ld cycles, longest mode %.1f s; %ld broken play "
        "rules%s",
        c.taps, c.oneFrameClicks, c.drags, c.multiTouches, c.cancelledTouches, c.keyPresses,
        c.tilts, c.resizes, c.pauses, c.deviceSwitches, c.modeChanges, c.cycles, longest,
        c.brokenRules, c.stuck ? ", stuck" : "");
    return line;
}
