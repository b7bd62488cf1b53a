// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Autoplay.h"

#include <cstdio>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "looks/Face.h"
#include "play/PlayController.h"
#include "scenes/PlayInvariants.h"

namespace {

// Plays by writing mouse and arrow-key input into the engine's next input frame. Each update first
// notes a mode change, then ends a tap that is due to end, sets the arrows for the mode, and last
// places a new tap if the interval has passed. All timing counts updates through frame_, not
// seconds.
constexpr int kTapFrames = 2;              // frames a tap is held
constexpr int kTapInterval[2] = {18, 40};  // frames between taps, drawn in this range
constexpr int kArrowFrames = 45;           // frames each arrow is held while figures may swallow
constexpr int kEmptySpaceChance = 12;      // in 100: a tap on empty space in the other modes

engine::Vec2 screenPoint(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(world).xy() : world.xy();
}

}  // namespace

Autoplay::Autoplay(PlayController& game, int cycles, std::function<void(const std::string&)> onLine)
    : game_(&game), cycles_(cycles), onLine_(std::move(onLine)), lastMode_(game.modeCycle.mode()) {}

std::string Autoplay::describeMode(long frame, const PlayController& game) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %ld: %s, %zu figures, sum of squared sizes %.6f", frame,
                  playModeName(game.modeCycle.mode()), game.roster.size(),
                  static_cast<double>(sumOfSquaredSizes(game)));
    return line;
}

void Autoplay::update() {
    ++frame_;
    const PlayMode mode = game_->modeCycle.mode();
    if (mode != lastMode_) {
        lastMode_ = mode;
        if (onLine_) onLine_(describeMode(frame_, *game_));
        // Coming back to the first mode closes a cycle; starting in it does not count, since
        // lastMode_ begins as the current mode.
        if (mode == kFirstPlayMode) ++cyclesCompleted_;
    }

    const PlayedBy playedBy = playModeRules(mode).playedBy;
    engine::InputFrame& next = scene().service<engine::Input>().next();
    // A tap made at frame 30 is let go at frame 32, ahead of the mouseHeld test below, which would
    // otherwise hold back the next tap.
    if (frame_ == releaseFrame_) {
        next.mouseUp = true;
        next.mouseHeld = false;
    }
    if (playedBy == PlayedBy::PushingFigures) {
        holdArrows();
    } else {
        // Cleared in every mode not played by pushing, so the arrow held last does not stay down
        // after such a mode ends.
        for (engine::Key k :
             {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down})
            next.setKey(k, false);
    }
    if (frame_ < nextTapFrame_ || next.mouseHeld) return;
    // Drawn before the tap is chosen, so a try that finds no empty spot also waits the full
    // interval.
    nextTapFrame_ = frame_ + engine::Random::range(kTapInterval[0], kTapInterval[1]);

    const bool onFigures =
        playedBy != PlayedBy::TouchingEmptySpace && playedBy != PlayedBy::PushingFigures;
    // An empty roster must go to empty space, as tapFigure() needs at least one figure to pick
    // from.
    if (!onFigures || engine::Random::range(0, 100) < kEmptySpaceChance || game_->roster.empty())
        tapEmptySpace();
    else
        tapFigure(playedBy);
}

void Autoplay::tap(engine::Vec2 screen) {
    engine::InputFrame& next = scene().service<engine::Input>().next();
    next.mousePosition = screen;
    next.mouseDown = true;
    next.mouseHeld = true;
    releaseFrame_ = frame_ + kTapFrames;
}

void Autoplay::tapFigure(PlayedBy playedBy) {
    std::vector<Figure*> choice;
    for (const RosterEntry& e : game_->roster) {
        const Face* face = e.figure->face;
        if ((playedBy == PlayedBy::TouchingSplittableFigures && !e.figure->canSplit()) ||
            (playedBy == PlayedBy::TouchingCalmFigures && face && face->isLaughing()))
            continue;
        choice.push_back(e.figure);
    }
    // A child mostly picks a figure that does something, but not always.
    if (choice.empty() || engine::Random::range(0, 100) < 20)
        for (const RosterEntry& e : game_->roster) choice.push_back(e.figure);
    // When the whole roster was added above, it joined the fitting figures and did not replace
    // them: with 5 figures of which 2 fit the mode, the draw is from 7 entries, 4 of them fitting.
    Figure* f =
        choice[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(choice.size())))];
    tap(screenPoint(f->transform().position()));
}

void Autoplay::tapEmptySpace() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Twenty tries bound the search on a crowded field; if each one lands on a collider, no tap is
    // made.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const engine::Vec2 screen{static_cast<float>(engine::Random::range(w / 20, w - w / 20)),
                                  static_cast<float>(engine::Random::range(h / 20, h - h / 20))};
        if (!engine::Physics2D::overlapPoint(
                camera->screenToWorldPoint({screen.x, screen.y, 0}).xy())) {
            tap(screen);
            return;
        }
    }
}

void Autoplay::holdArrows() {
    static constexpr engine::Key kOrder[] = {engine::Key::Left, engine::Key::Up, engine::Key::Right,
                                             engine::Key::Down};
    engine::InputFrame& next = scene().service<engine::Input>().next();
    // Frame 100 gives 100 / 45 = 2, the right arrow; a full round of the four takes 180 frames.
    const auto held = static_cast<std::size_t>((frame_ / kArrowFrames) % 4);
    for (std::size_t i = 0; i < 4; ++i) next.setKey(kOrder[i], i == held);
}
