// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/geometry/SimplifyOutline.h"

using namespace engine;

namespace {

// Takes the nearest of all edges, with the index wrapping so that the edge from the last corner
// back to the first counts too. An empty loop gives 1e9, so a result with no corners fails a
// tolerance check instead of passing it.
float distanceToLoop(const std::vector<Vec2>& loop, Vec2 p) {
    float nearest = 1e9f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], ab = loop[(i + 1) % loop.size()] - a;
        // Clamping keeps the nearest point on the edge itself. For an edge (0,0) to (2,0) and p
        // (3,0), 6 / 4 = 1.5 becomes 1 and the distance is 1, not 0. Neighbouring corners must
        // differ, since the squared edge length is the divisor.
        const float t = std::clamp(dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        nearest = std::min(nearest, distance(p, a + ab * t));
    }
    return nearest;
}

// A square of side 2 with ten corners on each side.
std::vector<Vec2> denseSquare() {
    std::vector<Vec2> out;
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < 10; ++k)
            out.push_back(lerp(corners[side], corners[(side + 1) % 4], static_cast<float>(k) / 10));
    return out;
}

}  // namespace

TEST(SimplifyOutline, StraightRunsCollapseToTheirEnds) {
    const std::vector<Vec2> kept = simplifyOutline(denseSquare(), 1e-4f);
    // Compared exactly, so the first corner and the direction must survive as well.
    EXPECT_EQ(kept, (std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}));
}

TEST(SimplifyOutline, EveryCornerLeftOutStaysWithinTheTolerance) {
    // A wavy loop: a circle of radius 100 with seven bumps of 12.
    std::vector<Vec2> loop;
    // The radius runs between 88 and 112, so even the tolerance of 8 cannot flatten the bumps
    // away.
    for (int i = 0; i < 700; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 700;
        const float r = 100 + 12 * std::sin(7 * a);
        loop.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (float tolerance : {0.5f, 2.0f, 8.0f}) {
        SCOPED_TRACE(tolerance);
        const std::vector<Vec2> kept = simplifyOutline(loop, tolerance);
        EXPECT_LT(kept.size(), loop.size() / 4);
        float farthest = 0;
        for (Vec2 p : loop) farthest = std::max(farthest, distanceToLoop(kept, p));
        // The factor leaves room for float rounding only.
        EXPECT_LE(farthest, tolerance * 1.0001f);
        // Kept corners come from the outline, in its order.
        auto at = loop.begin();
        for (Vec2 p : kept) {
            // The search resumes from the last match, so a corner out of order runs to the end and
            // fails.
            at = std::find(at, loop.end(), p);
            ASSERT_NE(at, loop.end());
        }
    }
    EXPECT_GT(simplifyOutline(loop, 0.5f).size(), simplifyOutline(loop, 8.0f).size());
}

TEST(SimplifyOutline, ATriangleComesBackAsItIs) {
    const std::vector<Vec2> triangle{{0, 0}, {1, 0}, {0, 1}};
    // The tolerance is larger than the whole triangle, yet three corners remain.
    EXPECT_EQ(simplifyOutline(triangle, 5), triangle);
    EXPECT_TRUE(simplifyOutline(std::vector<Vec2>{}, 1).empty());
}
