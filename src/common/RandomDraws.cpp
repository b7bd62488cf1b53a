// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RandomDraws.h"

#include <algorithm>

#include "engine/core/Random.h"

// Turns draws from engine::Random into signs, flags and ids, drawing again where a value is barred
// or already taken.
int RandomDraws::sign() {
    // Of the draws 0 to 99, the 51 values 0 to 50 give 1.
    return engine::Random::range(0, 100) <= 50 ? 1 : -1;
}

bool RandomDraws::coinFlip() {
    return engine::Random::range(0, 100) > 50;
}

int RandomDraws::idOtherThan(int from, int to, float previous) {
    int id;
    do {
        id = engine::Random::range(from, to);
    } while (static_cast<float>(id) == previous);
    return id;
}

std::vector<int> RandomDraws::distinctList(int from, int to, int count) {
    std::vector<int> list;
    // The test follows the draw, so a count of 0 still yields one value.
    do {
        const int v = engine::Random::range(from, to);
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    } while (static_cast<int>(list.size()) < count);
    return list;
}
