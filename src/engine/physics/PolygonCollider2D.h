// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One or more closed outlines (paths) of local points, either winding. Box2D
// holds convex pieces of at most 8 corners: concave outlines (star, heart,
// flower) are split, once per change of a path; the paths themselves stay as set.

#include <cstddef>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> path);

    std::size_t pathCount() const { return paths_.size(); }
    // Grows with empty paths or drops the last ones.
    void setPathCount(std::size_t count);
    const std::vector<Vec2>& getPath(std::size_t index) const { return paths_.at(index); }
    // `index` up to pathCount(); pathCount() adds a path.
    void setPath(std::size_t index, std::vector<Vec2> points);

protected:
    void buildShapes(ShapeSink& sink) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
    mutable std::vector<std::vector<Vec2>> pieces_;  // of every path, made on first use
    mutable bool piecesMade_ = false;
};

}  // namespace engine
