// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the toy by itself, as a child would, each mode as its rules say it is
// played: taps the figures a touch acts on, taps empty space to add figures,
// holds the arrow keys to make figures bump into each other while they may
// swallow one another, and now and then taps empty space just for the
// background. It writes one line per mode change (frame, mode, figures in play,
// sum of squared sizes) and counts the full cycles of the modes. Draws come
// from the engine's seeded generator, so the same seed plays the same game.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "play/PlayModes.h"

class PlayController;
class Figure;

class Autoplay : public engine::Component {
public:
    Autoplay(PlayController& game, int cycles, std::function<void(const std::string&)> onLine);

    bool done() const { return cyclesCompleted_ >= cycles_; }
    int cyclesCompleted() const { return cyclesCompleted_; }

    void update() override;

    // The line written for a mode change.
    static std::string describeMode(long frame, const PlayController& game);

private:
    void tap(engine::Vec2 screen);
    void tapFigure(PlayedBy playedBy);
    void tapEmptySpace();
    void holdArrows();

    PlayController* game_;
    int cycles_;
    std::function<void(const std::string&)> onLine_;
    int cyclesCompleted_ = 0;
    PlayMode lastMode_;
    long frame_ = 0;
    long nextTapFrame_ = 30;
    long releaseFrame_ = -1;
};
