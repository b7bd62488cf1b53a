// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A circle. With an uneven world scale the radius takes the larger axis.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }

protected:
    void buildShapes(ShapeSink& sink) const override;

private:
    float radius_;
};

}  // namespace engine
