// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One overlap record: a figure this one was placed overlapping and has not yet
// separated from.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Figure;

struct Overlap {
    Overlap(engine::Vec2 velocity, Figure* other);

    engine::Vec2 velocity;
    engine::GameObject* otherObject;  // the object of the other figure's solid collider
    Figure* other;
    float timeRecorded;  // fixed-step clock when the record was made
};
