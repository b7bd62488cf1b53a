// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry/Polygon.h"

#include <algorithm>

namespace engine {
namespace {

// Answers point and segment queries against a polygon whose bounds are computed once, on
// construction. Both queries walk the edges, the last one closing back to the first point, and
// rest on the turn tests in segmentsCross().
bool rectanglesOverlap(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return std::max(a.x, b.x) > std::min(c.x, d.x) && std::max(c.x, d.x) > std::min(a.x, b.x) &&
           std::max(a.y, b.y) > std::min(c.y, d.y) && std::max(c.y, d.y) > std::min(a.y, b.y);
}

}  // namespace

bool isLeftTurn(Vec2 p, Vec2 q, Vec2 r) {
    // Strict, so three points in line count as no left turn.
    return (q.x - p.x) * (r.y - p.y) > (q.y - p.y) * (r.x - p.x);
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return isLeftTurn(a, c, d) != isLeftTurn(b, c, d) && isLeftTurn(a, b, c) != isLeftTurn(a, b, d);
}

Polygon::Polygon(std::vector<Vec2> points) : points_(std::move(points)) {
    if (points_.empty()) return;
    min_ = max_ = points_.front();
    for (Vec2 p : points_) {
        min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
        max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
    }
}

bool Polygon::containsPoint(Vec2 q) const {
    // Starts beyond the left bound: left 2 and width 4 give x = -2. An odd number of edges crossed
    // on the way to q means inside.
    const Vec2 outside{left() - width(), q.y};
    bool inside = false;
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (segmentsCross(outside, q, points_[i], points_[(i + 1) % n])) inside = !inside;
    return inside;
}

bool Polygon::intersectsSegment(Vec2 a, Vec2 b) const {
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 c = points_[i], d = points_[(i + 1) % n];
        // The cheaper box test spares distant edges the four turn tests.
        if (rectanglesOverlap(a, b, c, d) && segmentsCross(a, b, c, d)) return true;
    }
    // A segment lying wholly inside crosses no edge and also ends here.
    return false;
}

}  // namespace engine
