// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random draws the play scene makes again and again: signs, flags, an id other
// than the last one, a list of distinct ids. All from engine::Random.

#include <vector>

class RandomDraws {
public:
    // +1 (51 in 100) or −1.
    static int sign();
    // True 49 in 100.
    static bool coinFlip();
    // Draws from `from` to `to` − 1 until the value differs from `previous`. The range must
    // hold another value.
    static int idOtherThan(int from, int to, float previous);
    // Distinct values from `from` to `to` − 1 in draw order; at least one value. The range
    // must hold `count` distinct values.
    static std::vector<int> distinctList(int from, int to, int count);
};
