#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeSink& sink) const {
    sink.circle(offset(), radius_);
}

}  // namespace engine
