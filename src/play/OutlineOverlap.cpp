// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/OutlineOverlap.h"

#include <cmath>

#include "engine/core/Transform.h"

using engine::Polygon;
using engine::Vec2;

// Takes each corner through scale, rotation and move, in that order. With scale 2, a quarter turn
// and position (5, 5), the corner (1, 0) becomes (2, 0), then (0, 2), then (5, 7). A collider
// without paths gives an empty outline.
std::vector<Vec2> OutlineOverlap::worldOutline(const engine::PolygonCollider2D& col) {
    std::vector<Vec2> out;
    if (col.pathCount() == 0) return out;
    const engine::Transform& t = col.transform();
    const engine::Vec3 s = t.lossyScale();
    const engine::Vec3 p = t.position();
    const float theta = t.rotation() * engine::kDeg2Rad;
    const float c = std::cos(theta), sn = std::sin(theta);
    const std::vector<Vec2>& path = col.getPath(0);
    out.reserve(path.size());
    for (Vec2 q : path)
        out.push_back({q.x * s.x * c - q.y * s.y * sn + p.x, q.x * s.x * sn + q.y * s.y * c + p.y});
    return out;
}

Polygon OutlineOverlap::polygonOf(const engine::PolygonCollider2D& col) {
    return Polygon(worldOutline(col));
}

bool OutlineOverlap::cornerInside(const Polygon& p1, const Polygon& p2) {
    for (Vec2 q : p2.points())
        if (p1.containsPoint(q)) return true;
    for (Vec2 q : p1.points())
        if (p2.containsPoint(q)) return true;
    return false;
}

bool OutlineOverlap::edgesCross(const Polygon& p1, const Polygon& p2) {
    const std::vector<Vec2>& corners = p2.points();
    const std::size_t m = corners.size();
    // The modulo joins the last corner back to the first, closing the outline. With no corners the
    // loop body never runs, so m is never a zero divisor.
    for (std::size_t i = 0; i < m; ++i)
        if (p1.intersectsSegment(corners[i], corners[(i + 1) % m])) return true;
    return false;
}

bool OutlineOverlap::overlaps(const engine::PolygonCollider2D& col1,
                              const engine::PolygonCollider2D& col2) {
    const Polygon p1 = polygonOf(col1);
    const Polygon p2 = polygonOf(col2);
    // Both tests are needed: an outline wholly inside the other crosses no edge, and two crossed
    // bars have no corner inside each other.
    return cornerInside(p1, p2) || edgesCross(p1, p2);
}
