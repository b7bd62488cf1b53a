// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/BoxCollider2D.h"

#include <array>

#include "engine/physics/ShapeSink.h"

namespace engine {

// Hands the sink a rectangle as four corners, counter-clockwise from the lower left for a positive
// size, with the offset already added.
void BoxCollider2D::buildShapes(ShapeSink& sink) const {
    const Vec2 h = size_ * 0.5f, o = offset();
    const std::array<Vec2, 4> corners{o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y},
                                      o + Vec2{-h.x, h.y}};
    sink.polygon(corners);
}

}  // namespace engine
