// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PhysicsFixture.h"
#include "engine/physics/ConvexDecomposition.h"

using namespace engine;

namespace {

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones and 0 for an
// empty list. A 10 × 10 square gives 200 / 2 = 100. The products are taken in double to limit
// rounding.
double area(const std::vector<Vec2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
    }
    return a / 2;
}

// Starts in the notch at (0, 5) and goes right and down, so this outline is clockwise, with its
// dent at the first corner.
std::vector<Vec2> heart(int n) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float s = std::sin(t);
        out.push_back({16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) -
                                           2 * std::cos(3 * t) - std::cos(4 * t)});
    }
    return out;
}

// The radius swings between 50 and 100, which puts a dent between each two petals.
std::vector<Vec2> flower(int n, int petals) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float r = 100 * (0.75f + 0.25f * std::cos(static_cast<float>(petals) * t));
        out.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return out;
}

// Already convex, but with 64 corners it must still be split to meet the limit of 8 per piece.
std::vector<Vec2> regular(int n, float r) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return out;
}

}  // namespace

TEST(ConvexDecomposition, PiecesAreSmallConvexAndCoverTheOutline) {
    struct Case {
        std::string name;
        std::vector<Vec2> outline;
    };
    std::vector<Vec2> clockwiseStar = physics_test::starOutline(125, 50);
    std::reverse(clockwiseStar.begin(), clockwiseStar.end());
    const Case cases[] = {
        {"star", physics_test::starOutline(125, 50)},
        {"clockwise star", clockwiseStar},
        {"heart", heart(40)},
        {"flower", flower(64, 6)},
        {"64-gon", regular(64, 100)},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = decomposeConvex(c.outline);
        ASSERT_FALSE(pieces.empty());
        double sum = 0;
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_GT(area(piece), 0);  // counter-clockwise
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const Vec2 a = piece[i], o = piece[(i + 1) % piece.size()],
                           b = piece[(i + 2) % piece.size()];
                // Dividing by both edge lengths would give the sine of the turn, so the allowance
                // of 1e-3 means the same slight right turn at any scale.
                EXPECT_GE(cross(o - a, b - o), -1e-3f * (o - a).magnitude() * (b - o).magnitude());
                // An exact match: pieces may only reuse outline corners, never add points of their
                // own.
                EXPECT_NE(std::find(c.outline.begin(), c.outline.end(), o), c.outline.end());
            }
            sum += area(piece);
        }
        // A gap lowers the sum and an overlap raises it. The outline's area is taken without its
        // sign because some cases run clockwise, while the pieces never do.
        EXPECT_NEAR(sum, std::abs(area(c.outline)), 1e-4 * std::abs(area(c.outline)));
    }
    // The star has 10 corners, and cutting it into triangles alone would give 10 - 2 = 8 pieces.
    EXPECT_LE(decomposeConvex(physics_test::starOutline(125, 50)).size(),
              5u);  // merged, not 8 triangles
    EXPECT_EQ(decomposeConvex(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}).size(), 1u);
}

TEST(ConvexDecomposition, OutlinesWithoutAreaGiveNothing) {
    // Three ways to have no area: all corners on one line, all in one place, or fewer than three
    // of them.
    const std::vector<Vec2> flat{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<Vec2> repeated{{1, 1}, {1, 1}, {1, 1}};
    const std::vector<Vec2> two{{0, 0}, {5, 5}};
    EXPECT_TRUE(decomposeConvex(flat).empty());
    EXPECT_TRUE(decomposeConvex(repeated).empty());
    EXPECT_TRUE(decomposeConvex(two).empty());
    EXPECT_TRUE(decomposeConvex({}).empty());
    // Repeated and straight corners are dropped before splitting.
    const std::vector<Vec2> padded{{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // Of the seven corners, (5, 0) lies on a straight side, (10, 0) comes twice and the last
    // repeats the first, which leaves the four of the square.
    const auto pieces = decomposeConvex(padded);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 4u);
}
