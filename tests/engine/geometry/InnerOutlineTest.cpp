// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/geometry/InnerOutline.h"
#include "engine/geometry/Polygon.h"

using namespace engine;

namespace {

std::vector<Vec2> regular(int n, float r) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// A rounded star: 5 tips and 5 hollows of several corners each.
std::vector<Vec2> roundedStar() {
    std::vector<Vec2> out;
    for (int i = 0; i < 60; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 60;
        const float r = 60 + 40 * std::cos(5 * a);
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// The kept corners are corners of the outline, in its order.
bool isOrderedSubset(const std::vector<Vec2>& kept, const std::vector<Vec2>& outline) {
    auto it = std::find(outline.begin(), outline.end(), kept.front());
    if (it == outline.end()) return false;
    std::size_t at = static_cast<std::size_t>(it - outline.begin());
    for (Vec2 p : kept) {
        std::size_t steps = 0;
        while (outline[at] != p && steps++ < outline.size()) at = (at + 1) % outline.size();
        if (outline[at] != p) return false;
    }
    return true;
}

// Every point of a grid inside the coarse outline lies inside the fine one.
bool liesInside(const std::vector<Vec2>& coarse, const std::vector<Vec2>& fine) {
    const Polygon inner(coarse), outer(fine);
    for (float x = -110; x <= 110; x += 1.7f)
        for (float y = -110; y <= 110; y += 1.3f)
            if (inner.containsPoint({x, y}) && !outer.containsPoint({x, y})) return false;
    return true;
}

}  // namespace

TEST(InnerOutline, KeepsCornersOfTheOutlineAndStaysInsideIt) {
    std::vector<Vec2> clockwiseStar = roundedStar();
    std::reverse(clockwiseStar.begin(), clockwiseStar.end());
    const std::vector<std::vector<Vec2>> outlines{regular(40, 100), roundedStar(), clockwiseStar};
    for (const auto& outline : outlines) {
        const std::vector<Vec2> coarse = innerOutline(outline, 16);
        EXPECT_EQ(coarse.size(), 16u);
        EXPECT_TRUE(isOrderedSubset(coarse, outline));
        EXPECT_TRUE(liesInside(coarse, outline));
    }
}

TEST(InnerOutline, TakesOutTheSmallestCutsFirst) {
    // A square with one corner cut off: of the cut's two corners the one with the
    // smaller triangle goes, and no corner of the square.
    const std::vector<Vec2> outline{{0, 0}, {10, 0}, {10, 8}, {9, 10}, {0, 10}};
    const std::vector<Vec2> coarse = innerOutline(outline, 4);
    EXPECT_EQ(coarse, (std::vector<Vec2>{{0, 0}, {10, 0}, {9, 10}, {0, 10}}));
}

TEST(InnerOutline, HollowsStay) {
    // A deep notch: its hollow corner never goes, however few corners are asked for.
    const std::vector<Vec2> notch{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 2}, {4, 10}, {0, 10}};
    const std::vector<Vec2> coarse = innerOutline(notch, 3);
    EXPECT_NE(std::find(coarse.begin(), coarse.end(), Vec2{5, 2}), coarse.end());
    EXPECT_TRUE(liesInside(coarse, notch));

    // Asking for more corners than there are, or fewer than three.
    EXPECT_EQ(innerOutline(regular(6, 10), 10), regular(6, 10));
    EXPECT_EQ(innerOutline(regular(6, 10), 1).size(), 3u);
}
