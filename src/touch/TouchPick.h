// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the objects hit by one touch count as touched.

#include <cstdint>

enum class TouchPick : std::int32_t {
    All = 0,           // every hit object, in the registry's order
    Front = 1,         // only the one with the smallest world z (the nearest)
    NearestCentre = 2  // only the one whose centre is nearest the touch
};
