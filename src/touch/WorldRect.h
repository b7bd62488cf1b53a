// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle in the world's xy plane, by its bottom left corner and size.

#include "engine/core/Math.h"

struct WorldRect {
    float left = 0, bottom = 0, width = 0, height = 0;

    // Left and bottom edges in, right and top out: a zero rectangle holds nothing.
    constexpr bool contains(engine::Vec2 p) const {
        return p.x >= left && p.x < left + width && p.y >= bottom && p.y < bottom + height;
    }
    constexpr engine::Vec2 center() const { return {left + width / 2, bottom + height / 2}; }

    static constexpr WorldRect around(engine::Vec2 center, engine::Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
};
