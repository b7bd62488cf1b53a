// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "play/PushVector.h"

using engine::Vec2;

// Checks the direction and strength of a push against a table, including coinciding points and
// distances outside the normal range.
TEST(PushVector, PointsAwayAndWeakensWithDistance) {
    struct Case {
        Vec2 from, to;
        float k, dist;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 10}, 0.05f, 0, {0, -38.4f}},     {{0, 0}, {0, 10}, 0.05f, 500, {0, -19.2f}},
        {{0, 0}, {10, 0}, 0.05f, 0, {-38.4f, 0}},     {{0, 0}, {0, 10}, 0.05f, 1000, {0, 0}},
        {{0, 0}, {0, 10}, 0.05f, 2000, {0, 0}},       {{3, 3}, {3, 3}, 0.05f, 0, {0, -38.4f}},
        {{0, 0}, {0, 10}, 0.05f, -1, {0, -38.4384f}},
    };
    // Strength is k * 768 * (1 - dist / 1000), never below zero: 0.05 * 768 = 38.4 at 0, 19.2 at
    // 500. Coinciding points push straight down.
    for (const Case& c : cases) {
        const Vec2 v = pushVector(c.from, c.to, c.k, c.dist, 768);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
    }
}
