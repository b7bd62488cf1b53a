// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/FigureSolids.h"

#include <algorithm>
#include <limits>

#include "common/FigureOutline.h"
#include "engine/geometry/ConvexHull.h"
#include "engine/geometry/InnerOutline.h"
#include "engine/geometry/SimplifyOutline.h"
#include "engine/physics/ConvexDecomposition.h"
#include "looks/FigureSprites.h"
#include "play/FigureSizes.h"

using engine::Vec2;

namespace {

// Points of the outline the levels are measured against and cut from, as many
// as its images are drawn from.
constexpr int kFineDetail = 720;
// How much farther than the finest level each coarser one may stray.
constexpr float kCoarserLevels[] = {2.5f};
// Where a loop is cut open changes which corners simplifying keeps, and so how
// many pieces the result splits into: of these starts the one giving the fewest
// pieces is kept.
constexpr int kStartsTried = 4;

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(engine::dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
    return engine::distance(p, a + ab * t);
}

// The farthest any point of `outline` lies from the edges of `polygon`: how
// far the polygon falls short of round parts and reaches over hollows.
float strays(std::span<const Vec2> outline, const std::vector<Vec2>& polygon) {
    float farthest = 0;
    for (Vec2 p : outline) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < polygon.size(); ++i)
            nearest = std::min(nearest,
                               distanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

SolidDetail simplifiedLevel(const std::vector<Vec2>& outline, float tolerance) {
    SolidDetail best{.strays = 0, .pieces = {}};
    std::vector<Vec2> loop(outline.size());
    for (int start = 0; start < kStartsTried; ++start) {
        const std::size_t offset = outline.size() * static_cast<std::size_t>(start) / kStartsTried;
        std::rotate_copy(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(offset),
                         outline.end(), loop.begin());
        const std::vector<Vec2> simplified = engine::simplifyOutline(loop, tolerance);
        auto pieces = engine::decomposeConvex(simplified);
        if (!best.pieces.empty() && pieces.size() >= best.pieces.size()) continue;
        best = {.strays = strays(outline, simplified), .pieces = std::move(pieces)};
    }
    return best;
}

}  // namespace

std::vector<SolidDetail> figureSolidDetails(FigureType type, std::span<const Vec2> trigger) {
    std::vector<Vec2> outline = figureOutline(type, kFineDetail);
    if (outline.empty()) return {};
    for (Vec2& p : outline) p = p * kFigureOutlineSize;

    const float finest = kSolidStrayLimit / kWidestStartSize;
    std::vector<SolidDetail> levels{simplifiedLevel(outline, finest)};
    for (float coarser : kCoarserLevels) {
        SolidDetail level = simplifiedLevel(outline, finest * coarser);
        if (level.pieces.size() < levels.back().pieces.size()) levels.push_back(std::move(level));
    }
    std::vector<Vec2> hull = engine::innerOutline(engine::convexHull(trigger), kFigureSolidCorners);
    if (levels.back().pieces.size() > 1)
        levels.push_back({.strays = strays(outline, hull), .pieces = {std::move(hull)}});
    std::reverse(levels.begin(), levels.end());
    return levels;
}
