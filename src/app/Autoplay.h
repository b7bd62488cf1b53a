#pragma once
// Plays the toy by itself, as a child would: taps figures in the modes that
// act on figures, taps empty space to add figures, holds the arrow keys to
// make figures bump into each other while they may swallow one another, and
// now and then taps empty space just for the background. It writes one line per
// mode change (frame, mode, figures in play, sum of squared sizes) and counts
// the full cycles of the eight modes. Draws come from the engine's seeded
// generator, so the same seed plays the same game.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "play/ActionTypeStruct.h"

class Game_General;
class ItemPhysics;

class Autoplay : public engine::Component {
public:
    Autoplay(Game_General& game, int cycles, std::function<void(const std::string&)> onLine);

    bool done() const { return cyclesCompleted >= cycles_; }
    int CyclesCompleted() const { return cyclesCompleted; }

    void update() override;

    // The line written for a mode change.
    static std::string DescribeMode(long frame, const Game_General& game);

private:
    void Tap(engine::Vec2 screen);
    void TapFigure(bool preferSplittable, bool preferCalm);
    void TapEmptySpace();
    void HoldArrows();

    Game_General* game_;
    int cycles_;
    std::function<void(const std::string&)> onLine_;
    int cyclesCompleted = 0;
    GAME_TYPE lastMode;
    long frame_ = 0;
    long nextTapFrame_ = 30;
    long releaseFrame_ = -1;
};
