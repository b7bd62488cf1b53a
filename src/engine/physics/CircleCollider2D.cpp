// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

// Hands the sink one circle around the offset, in unscaled local units.
void CircleCollider2D::buildShapes(ShapeSink& sink) const {
    sink.circle(offset(), radius_);
}

}  // namespace engine
