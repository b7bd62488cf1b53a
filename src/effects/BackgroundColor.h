// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play field's background: the main camera's clear colour, chosen from a
// table and changed with a short cross-fade. Accepted requests switch between
// the home colour and a random other colour, with the Back sound.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BackgroundColor : public engine::Component {
public:
    // The entry every other change returns to (the last one in a shorter table).
    static constexpr int kHomeColorIndex = 3;

    std::vector<engine::Color> colors;

    int colorIndex() const { return colorIndex_; }
    void setColorIndex(int value) {
        colorIndex_ = value;
        applyColor(value);
    }
    bool acceptsChanges() const { return acceptsChanges_; }
    void setAcceptsChanges(bool value) { acceptsChanges_ = value; }

    // A request for a new colour; honoured while accepted and the game runs, and
    // when the table has another colour to offer.
    void pickRandomColor();
    // Fades to entry colorId (entry 0 for an index outside the table).
    void applyColor(int colorId);
    void setColor(engine::Color c);

    // Found through its scene like a service while it lives.
    void awake() override;
    void start() override { pickRandomColor(); }
    void onDestroy() override;

private:
    int colorIndex_ = -1;
    bool acceptsChanges_ = true;
};
