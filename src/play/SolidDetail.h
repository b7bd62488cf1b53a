// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure's solid collider at one level of detail: convex pieces in the
// figure's local units at size 1, and how far at most their outline strays from
// the figure's drawn outline. A figure takes the coarsest of its levels that
// strays no farther than kSolidStrayLimit at its size: one piece keeps the
// physics cheap among many small figures, more pieces keep a large figure's
// hollows free of it and its round parts inside it.

#include <vector>

#include "engine/core/Math.h"

// World units a figure's solid collider may stray from its drawn outline.
inline constexpr float kSolidStrayLimit = 2.5f;

struct SolidDetail {
    float strays = 0;  // local units at size 1
    std::vector<std::vector<engine::Vec2>> pieces;
};
