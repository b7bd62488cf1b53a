// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/FigureOutline.h"

using engine::Vec2;

namespace {

// Checks the outline of every listed figure type: a simple counter-clockwise loop, centred,
// filling a unit box, whose coarse points lie on its fine curve. The parameterised tests run once
// per entry of kFigureTypes, and the plain test at the end passes odd arguments. The helpers do
// the geometry on a bare list of points, where the last point joins back to the first through an
// index taken modulo the size.
constexpr int kFine = 720;

std::string nameOf(FigureType type) {
    return std::string(figureArtName(type));
}

// Shoelace sum: the cross products of neighbouring points add up to twice the area, positive when
// counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, so an area of
// 1.
float signedArea(const std::vector<Vec2>& loop) {
    float twice = 0;
    for (std::size_t i = 0; i < loop.size(); ++i)
        twice += engine::cross(loop[i], loop[(i + 1) % loop.size()]);
    return twice / 2;
}

// True when segments ab and cd share any point (touching counts).
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) { return engine::cross(q - p, r - p); };
    // Each sign tells on which side of the other segment's line an end lies. Opposite signs in
    // both pairs mean a true crossing; a zero means the end is on that line and goes to the test
    // below.
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Only a bounding box test, which is enough because it is asked only about points already
    // known to be on the line.
    const auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

// Index pair of the first two non-neighbouring edges that meet, or none.
std::optional<std::pair<std::size_t, std::size_t>> firstCrossing(const std::vector<Vec2>& loop) {
    const std::size_t n = loop.size();
    // Starting j at i + 2 passes over the edge that shares a point with edge i and would count as
    // touching.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours across the closing edge
            if (segmentsMeet(loop[i], loop[(i + 1) % n], loop[j], loop[(j + 1) % n]))
                return std::pair{i, j};
        }
    return std::nullopt;
}

float distanceToLoop(const std::vector<Vec2>& loop, Vec2 p) {
    float nearest = 1e9f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], ab = loop[(i + 1) % loop.size()] - a;
        // The clamp keeps the nearest point on the edge itself, not on its endless line.
        // Neighbouring points must differ, as the edge's squared length is the divisor.
        const float t = std::clamp(engine::dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        nearest = std::min(nearest, distance(p, a + ab * t));
    }
    return nearest;
}

class FigureOutlineTest : public ::testing::TestWithParam<FigureType> {};

}  // namespace

TEST_P(FigureOutlineTest, IsASimpleCounterClockwiseLoopInTheUnitBox) {
    for (int detail : {kFigureColliderDetail, kFine}) {
        SCOPED_TRACE(detail);
        const std::vector<Vec2> loop = figureOutline(GetParam(), detail);
        // An assertion that stops the test, since front() and back() below need a loop that is not
        // empty.
        ASSERT_EQ(static_cast<int>(loop.size()), detail);
        if (detail == kFigureColliderDetail) {
            EXPECT_LE(loop.size(), 48u) << "point budget of a collider";
        }
        EXPECT_NE(loop.front(), loop.back()) << "the loop closes by itself";
        EXPECT_GT(signedArea(loop), 0.1f) << "counter-clockwise";
        for (Vec2 p : loop) {
            EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(p.y), 0.5f + 1e-5f);
        }
        const auto crossing = firstCrossing(loop);
        // The streamed operands are evaluated only when the check fails, so an empty optional is
        // not dereferenced.
        EXPECT_FALSE(crossing) << "edges " << crossing->first << " and " << crossing->second
                               << " meet";
    }
}

TEST_P(FigureOutlineTest, FillsTheBoxAlongItsLongerSideAndIsCentred) {
    const std::vector<Vec2> loop = figureOutline(GetParam(), kFine);
    // Both corners start beyond the opposite side of the unit box, so the first point replaces
    // them.
    Vec2 lo(1, 1), hi(-1, -1);
    for (Vec2 p : loop) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), 0.999f);
    EXPECT_NEAR((lo.x + hi.x) / 2, 0, 1e-3f);
    EXPECT_NEAR((lo.y + hi.y) / 2, 0, 1e-3f);
}

// The collider and the drawing must be the same shape.
TEST_P(FigureOutlineTest, CoarsePointsLieOnTheFineCurve) {
    // On a circle of radius 0.5 the chords between 4000 points stray about 1.5e-7 from the curve,
    // far below the 1e-4 allowed.
    const std::vector<Vec2> fine = figureOutline(GetParam(), 4000);
    for (Vec2 p : figureOutline(GetParam(), kFigureColliderDetail))
        EXPECT_LT(distanceToLoop(fine, p), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, FigureOutlineTest, ::testing::ValuesIn(kFigureTypes),
                         [](const auto& info) { return nameOf(info.param); });

TEST(FigureOutline, TooFewPointsGiveATriangleAndUnknownTypesNothing) {
    EXPECT_EQ(figureOutline(FigureType::Circle, 1).size(), 3u);
    EXPECT_TRUE(figureOutline(static_cast<FigureType>(7), 40).empty());
    EXPECT_TRUE(figureOutline(static_cast<FigureType>(-1), 40).empty());
}
