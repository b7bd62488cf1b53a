// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact overlap test of two figure outlines (their trigger polygons), in
// world coordinates. Builds both polygons afresh on every call: O(n·m) edge tests
// for outlines of n and m corners.

#include <vector>

#include "engine/core/Math.h"
#include "engine/geometry/Polygon.h"
#include "engine/physics/PolygonCollider2D.h"

class OutlineOverlap {
public:
    // The first path of the collider in world coordinates: scaled by the object's
    // world scale, rotated by its world rotation, moved to its world position.
    // The collider's offset is not applied.
    static std::vector<engine::Vec2> worldOutline(const engine::PolygonCollider2D& col);
    static engine::Polygon polygonOf(const engine::PolygonCollider2D& col);
    // A corner of p2 lies inside p1, or else a corner of p1 inside p2.
    static bool cornerInside(const engine::Polygon& p1, const engine::Polygon& p2);
    // An edge of p2 crosses an edge of p1.
    static bool edgesCross(const engine::Polygon& p1, const engine::Polygon& p2);
    static bool overlaps(const engine::PolygonCollider2D& col1,
                         const engine::PolygonCollider2D& col2);
};
