// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Surface of a collider. Two touching surfaces combine as Box2D does: friction
// by the geometric mean, bounciness by the larger of the two.

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;  // 0 no bounce, 1 a perfectly elastic bounce
};

}  // namespace engine
