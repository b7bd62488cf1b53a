// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/RandomDraws.h"
#include "engine/core/Random.h"

using namespace engine;

// Draws signs, ids and lists from a fixed seed, so a failure repeats on the next run.
TEST(RandomDraws, SignsIdsAndLists) {
    Random::seed(3);
    int plus = 0;
    for (int i = 0; i < 1000; ++i) {
        const int s = RandomDraws::sign();
        ASSERT_TRUE(s == 1 || s == -1);
        plus += s == 1;
    }
    EXPECT_GT(plus, 400);
    EXPECT_LT(plus, 620);

    for (int i = 0; i < 100; ++i) EXPECT_NE(RandomDraws::idOtherThan(0, 3, 1.0f), 1);

    std::vector<int> perm = RandomDraws::distinctList(0, 5, 5);
    // Sorting takes away the random order, so equality shows that 0 to 4 each came exactly once.
    std::sort(perm.begin(), perm.end());
    EXPECT_EQ(perm, (std::vector<int>{0, 1, 2, 3, 4}));
    // A length of 0 still gives one element.
    EXPECT_EQ(RandomDraws::distinctList(0, 5, 0).size(), 1u);
}
