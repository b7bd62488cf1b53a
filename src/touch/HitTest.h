// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a touch is tested against a scene object. Our world is flat: the
// collider test asks the object's own 2D collider whether it covers the
// touch's world point, where a deep scene would cast a ray from the camera.

#include <cstdint>

enum class HitTest : std::int32_t {
    None = 0,         // never hit
    Collider = 1,     // the object's own 2D collider
    Mesh = 2,         // the world box of its mesh renderer
    SkinnedMesh = 3,  // the world box of its bone animation
    ObjectSize = 4,   // the rectangle its ObjectSize measures (the registry only)
};
