// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One roster entry of the play scene: a figure and its hit distance from the
// current touch (0: the touch lies on it; infinite: the touch misses it; −1
// when the entry is made).

class Figure;

struct RosterEntry {
    explicit RosterEntry(Figure* f) : figure(f) {}

    Figure* figure;
    float hitDistance = -1;
};
