// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/geometry/ConvexHull.h"
#include "engine/geometry/Polygon.h"

using namespace engine;

// Checks convexHull on mixed, star-shaped and degenerate sets of points. Where whole lists are
// compared, they fix the starting corner as well as the counter-clockwise order.
TEST(ConvexHull, KeepsTheOuterCornersCounterClockwise) {
    // A square with a hollow corner, a point inside, a point on an edge and a repeat.
    const std::vector<Vec2> points{{0, 0},  {10, 0}, {10, 10}, {5, 5},
                                   {0, 10}, {3, 4},  {5, 0},   {10, 10}};
    EXPECT_EQ(convexHull(points), (std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST(ConvexHull, OfAStarAreItsTips) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Corners lie 36 degrees apart, tips at even i. The line between two tips passes 100 × cos
        // 36° ≈ 81 from the centre, so the hollows at 40 fall inside the hull.
        const float a = kPi * static_cast<float>(i) / 5, r = i % 2 ? 40.0f : 100.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const std::vector<Vec2> hull = convexHull(star);
    ASSERT_EQ(hull.size(), 5u);
    for (std::size_t i = 0; i < hull.size(); ++i) {
        EXPECT_NEAR(std::hypot(hull[i].x, hull[i].y), 100.0f, 1e-3f);
        // The indices wrap round, so the turns across the list's end are checked too.
        const Vec2 a = hull[i], b = hull[(i + 1) % 5], c = hull[(i + 2) % 5];
        EXPECT_TRUE(isLeftTurn(a, b, c));
    }
}

TEST(ConvexHull, FewPointsStayAsTheyAre) {
    EXPECT_TRUE(convexHull(std::vector<Vec2>{}).empty());
    // A repeated point is kept once.
    EXPECT_EQ(convexHull(std::vector<Vec2>{{1, 2}, {1, 2}}), (std::vector<Vec2>{{1, 2}}));
    EXPECT_EQ(convexHull(std::vector<Vec2>{{3, 0}, {0, 0}}), (std::vector<Vec2>{{0, 0}, {3, 0}}));
    // Points on one line leave its two ends.
    EXPECT_EQ(convexHull(std::vector<Vec2>{{0, 0}, {2, 2}, {1, 1}}),
              (std::vector<Vec2>{{0, 0}, {2, 2}}));
}
