// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry/InnerOutline.h"

#include <limits>

namespace engine {
namespace {

// Coarsens a polygon by repeatedly cutting off the convex corner that costs the least area. Each
// round scans the remaining corners afresh, because a removal changes the triangles of both
// neighbours, and inTriangle() vetoes a cut that would swallow another corner.
float cross3(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - a);
}

// p in the closed triangle abc of orientation `sign` (+1 counter-clockwise).
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float sign) {
    return sign * cross3(a, b, p) >= 0 && sign * cross3(b, c, p) >= 0 &&
           sign * cross3(c, a, p) >= 0;
}

}  // namespace

std::vector<Vec2> innerOutline(std::span<const Vec2> outline, std::size_t corners) {
    std::vector<Vec2> out(outline.begin(), outline.end());
    float twiceArea = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        twiceArea += cross(out[i], out[(i + 1) % out.size()]);
    // Multiplying by the winding sign makes convex corners positive for clockwise outlines too.
    const float sign = twiceArea >= 0 ? 1.0f : -1.0f;
    // Never reduces below a triangle, even when fewer corners are asked for.
    const std::size_t floor = std::max<std::size_t>(corners, 3);
    while (out.size() > floor) {
        const std::size_t n = out.size();
        // n is no valid index, so it marks that no corner can go.
        std::size_t best = n;
        float bestCut = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            // Twice the triangle's area: (0, 0), (2, 0), (2, 1) counter-clockwise gives 2.
            const float cut = sign * cross3(a, b, c);
            if (cut <= 0 || cut >= bestCut) continue;  // a hollow or straight corner stays
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j)
                if (j != i && j != (i + n - 1) % n && j != (i + 1) % n)
                    empty = !inTriangle(out[j], a, b, c, sign);
            if (!empty) continue;
            best = i;
            bestCut = cut;
        }
        if (best == n) break;
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return out;
}

}  // namespace engine
