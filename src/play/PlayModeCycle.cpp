// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayModeCycle.h"

namespace {

std::size_t index(PlayMode t) {
    return static_cast<std::size_t>(t);
}

}  // namespace

PlayModeCycle::Counts PlayModeCycle::startCounts() {
    Counts counts;
    for (int i = 0; i < kPlayModeCount; ++i)
        counts[static_cast<std::size_t>(i)] = {0, playModeRules(static_cast<PlayMode>(i)).limit};
    return counts;
}

void PlayModeCycle::setMode(PlayMode value) {
    mode_ = value;
    clearCounts();
}

void PlayModeCycle::clearCounts() {
    for (engine::Vec2& c : counts_) c.x = 0;
}

void PlayModeCycle::countAction() {
    // A negative limit never ends the mode. With limit 7 the seventh action does, and the count is
    // cleared by advance.
    engine::Vec2& c = counts_[index(mode_)];
    c.x += 1;
    if (c.y >= 0 && c.x >= c.y) advance();
}

void PlayModeCycle::advance() {
    // Steps at least once, then on past modes whose limit is 0. These are the current limits,
    // which a mode's entry may have changed.
    do {
        mode_ = mode_ == kLastPlayMode
                    ? kFirstPlayMode
                    : static_cast<PlayMode>(static_cast<std::int32_t>(mode_) + 1);
        clearCounts();
    } while (counts_[index(mode_)].y == 0);

    // Called last, with the counts cleared, because the handler may advance again.
    if (onModeChange) onModeChange();
}

int PlayModeCycle::actionCount() const {
    return static_cast<int>(counts_[index(mode_)].x);
}
