#pragma once
// The size of the play scene's view.

#include "engine/core/Math.h"

class View {
public:
    // (width, height) of the main camera's view in world units, computed once per run.
    static engine::Vec2 size();
    // Forgets the cached view size (a new run, as in tests).
    static void resetSize();
};

// Counter-clockwise angle in degrees from +y to the direction from → to, in [0, 360).
float directionAngle(engine::Vec3 from, engine::Vec3 to);
