// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry/ConvexHull.h"

#include <algorithm>

namespace engine {

std::vector<Vec2> convexHull(std::span<const Vec2> points) {
    std::vector<Vec2> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() < 3) return sorted;

    // Andrew's monotone chain: the lower hull left to right, then the upper one back.
    std::vector<Vec2> hull;
    hull.reserve(sorted.size() + 1);
    auto add = [&hull](Vec2 p, std::size_t floor) {
        while (hull.size() > floor &&
               cross(hull.back() - hull[hull.size() - 2], p - hull[hull.size() - 2]) <= 0)
            hull.pop_back();
        hull.push_back(p);
    };
    for (Vec2 p : sorted) add(p, 1);
    const std::size_t lower = hull.size();
    for (auto it = sorted.rbegin() + 1; it != sorted.rend(); ++it) add(*it, lower);
    hull.pop_back();  // the first point again
    return hull;
}

}  // namespace engine
