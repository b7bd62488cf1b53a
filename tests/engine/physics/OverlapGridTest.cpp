// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/OverlapGrid.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Pcg32.h"

using engine::GridBox;
using engine::OverlapGrid;

namespace {

std::set<std::pair<std::size_t, std::size_t>> everyOverlap(const std::vector<GridBox>& boxes) {
    std::set<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const GridBox &p = boxes[i], &q = boxes[j];
            if (p.minX <= q.maxX && q.minX <= p.maxX && p.minY <= q.maxY && q.minY <= p.maxY)
                out.insert({i, j});
        }
    return out;
}

}  // namespace

// Crowds of boxes of mixed sizes, a long wall, boxes far away, boxes that only
// touch at an edge and boxes exactly alike: the grid reports what testing
// every pair finds, each pair once and in the order i < j.
TEST(OverlapGrid, FindsEveryOverlappingPairOnce) {
    engine::Pcg32 random;
    auto between = [&](float a, float b) {
        return a + (b - a) * static_cast<float>(random.next()) / 4294967295.0f;
    };
    OverlapGrid grid;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<GridBox> boxes;
        const int count = 50 + round * 40;
        for (int i = 0; i < count; ++i) {
            const float x = between(-500, 500), y = between(-300, 300);
            const float w = between(1, round % 2 ? 120 : 30), h = between(1, 40);
            boxes.push_back({x, y, x + w, y + h});
        }
        boxes.push_back({-520, -320, 520, -300});   // a wall along the bottom
        boxes.push_back({9000, 9000, 9010, 9010});  // far away
        boxes.push_back({boxes[0].maxX, boxes[0].minY, boxes[0].maxX + 5, boxes[0].maxY});
        boxes.push_back(boxes[1]);  // the same box twice
        std::set<std::pair<std::size_t, std::size_t>> found;
        grid.forEachOverlap(boxes, [&](std::size_t i, std::size_t j) {
            EXPECT_LT(i, j);
            EXPECT_TRUE(found.insert({i, j}).second) << i << " " << j << " twice";
        });
        EXPECT_EQ(found, everyOverlap(boxes));
    }
    std::size_t calls = 0;
    grid.forEachOverlap({}, [&](std::size_t, std::size_t) { ++calls; });
    EXPECT_EQ(calls, 0u);
}
