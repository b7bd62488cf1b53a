// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry/SimplifyOutline.h"

#include <algorithm>

namespace engine {
namespace {

// Thins a closed loop of corners with a stack of index spans instead of recursion. simplifyOutline
// fixes two anchors, corner 0 and the corner farthest from it, and runs keepBetween on the two
// chains between them. Both runs set flags in one shared array, which is then read in index order,
// so the result follows the loop. Distance is taken to the segment, not its infinite line, and a
// zero-length segment counts as a point.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    const float t = length2 > 0 ? std::clamp(dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return distance(p, a + ab * t);
}

// Marks the corners strictly between `from` and `to` (indices modulo the
// outline's size, `to` > `from`) that the rule keeps.
void keepBetween(std::span<const Vec2> outline, std::size_t from, std::size_t to, float tolerance,
                 std::vector<char>& kept) {
    const std::size_t n = outline.size();
    std::vector<std::pair<std::size_t, std::size_t>> spans{{from, to}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        float farthest = -1;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const float d = distanceToSegment(outline[i % n], outline[a % n], outline[b % n]);
            if (d > farthest) farthest = d, at = i;
        }
        // A span with nothing between its ends leaves farthest at -1 and stops here for any
        // tolerance from 0 up.
        if (farthest <= tolerance) continue;
        kept[at % n] = 1;
        spans.push_back({a, at});
        spans.push_back({at, b});
    }
}

}  // namespace

std::vector<Vec2> simplifyOutline(std::span<const Vec2> outline, float tolerance) {
    const std::size_t n = outline.size();
    if (n < 4) return {outline.begin(), outline.end()};
    std::size_t opposite = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (distance(outline[i], outline[0]) > distance(outline[opposite], outline[0]))
            opposite = i;
    std::vector<char> kept(n, 0);
    kept[0] = kept[opposite] = 1;
    keepBetween(outline, 0, opposite, tolerance, kept);
    // Index n wraps to corner 0, so this chain takes in the closing edge.
    keepBetween(outline, opposite, n, tolerance, kept);
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < n; ++i)
        if (kept[i]) out.push_back(outline[i]);
    return out;
}

}  // namespace engine
