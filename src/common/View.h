#pragma once
// The size of the play scene's view, a service of the scene.

#include "engine/core/Math.h"
#include "engine/core/Service.h"

class View : public engine::Service {
public:
    // (width, height) of the main camera's view in world units, measured on the
    // first call that finds a main camera and kept for the scene's life.
    engine::Vec2 size();

private:
    engine::Vec2 size_;
};

// Counter-clockwise angle in degrees from +y to the direction from → to, in [0, 360).
float directionAngle(engine::Vec3 from, engine::Vec3 to);
