// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The polygon library: a closed polygon of points, the strict orientation and
// crossing tests, point-in-polygon by odd crossings and segment against polygon.
// Every comparison is strict, so touching outlines, shared corners and collinear
// edges count exactly as these tests make them count.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// (q − p) × (r − p) > 0 compared as (q.x − p.x)(r.y − p.y) > (q.y − p.y)(r.x − p.x):
// r lies strictly to the left of the line p → q.
bool isLeftTurn(Vec2 p, Vec2 q, Vec2 r);

// Segments ab and cd cross when each one's ends lie on different sides of the
// other, by isLeftTurn (no bounding-rectangle test).
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

class Polygon {
public:
    Polygon() = default;
    // Closed by an edge from the last point back to the first.
    explicit Polygon(std::vector<Vec2> points);

    const std::vector<Vec2>& points() const { return points_; }
    std::size_t count() const { return points_.size(); }

    // The bounding rectangle.
    float left() const { return min_.x; }
    float bottom() const { return min_.y; }
    float width() const { return max_.x - min_.x; }
    float height() const { return max_.y - min_.y; }

    // The segment from (left − width, q.y) to q crosses an odd number of edges
    // (segmentsCross, without the rectangle test). Costs one pass over the edges.
    bool containsPoint(Vec2 q) const;
    // ab crosses an edge (the closing edge included) whose bounding rectangle
    // overlaps ab's strictly (each maximum above the other's minimum on both axes).
    bool intersectsSegment(Vec2 a, Vec2 b) const;

private:
    std::vector<Vec2> points_;
    Vec2 min_, max_;
};

}  // namespace engine
