// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/geometry/Polygon.h"

using namespace engine;

namespace {

const Polygon square({{0, 0}, {2, 0}, {2, 2}, {0, 2}});

}  // namespace

TEST(Polygon, LeftTurnIsStrict) {
    EXPECT_TRUE(isLeftTurn({0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(isLeftTurn({0, 0}, {1, 0}, {0, -1}));
    EXPECT_FALSE(isLeftTurn({0, 0}, {1, 0}, {5, 0}));  // collinear is not a left turn
}

TEST(Polygon, SegmentsCrossByTheStrictRule) {
    struct Case {
        Vec2 a, b, c, d;
        bool cross;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // an X
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, false},   // apart
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, true},    // c on ab, d above: c counts as right of ab
        {{0, 0}, {2, 0}, {1, 2}, {1, 0}, true},    // the same the other way round
        {{0, 0}, {2, 0}, {1, 0}, {1, -2}, false},  // touching from below: both on the same side
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},   // collinear overlap
        {{0, 0}, {2, 0}, {2, 0}, {2, 2}, true},    // shared end, leaving upwards
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentsCross(c.a, c.b, c.c, c.d), c.cross)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " / " << c.c.x << ","
            << c.c.y << " " << c.d.x << "," << c.d.y;
}

TEST(Polygon, BoundingRectangleOfTheCorners) {
    const Polygon p({{1, -1}, {4, 2}, {-2, 3}});
    EXPECT_EQ(p.left(), -2);
    EXPECT_EQ(p.bottom(), -1);
    EXPECT_EQ(p.width(), 6);
    EXPECT_EQ(p.height(), 4);
    EXPECT_EQ(p.count(), 3u);
}

TEST(Polygon, PointInsideByOddCrossings) {
    struct Case {
        Vec2 q;
        bool inside;
    };
    const Case cases[] = {
        {{1, 1}, true},
        {{3, 1}, false},
        {{-1, 1}, false},
        {{1, 3}, false},
        {{1.9f, 0.1f}, true},
        {{2, 1}, false},  // on the right edge: the ray crosses both side
                          // edges
        {{0, 1}, false},  // on the left edge: the ray ends on it, which does not cross
        {{1, 0}, true},   // on the bottom edge: the ray runs along it, crossing the left edge
        {{1, 2}, false},  // on the top edge: along it, and the left edge ends on the ray
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.containsPoint(c.q), c.inside) << c.q.x << "," << c.q.y;

    // A U shape: the notch is outside, both arms inside.
    const Polygon u({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(u.containsPoint({0.5f, 2}));
    EXPECT_FALSE(u.containsPoint({1.5f, 2}));
    EXPECT_TRUE(u.containsPoint({2.5f, 2}));
    EXPECT_FALSE(Polygon().containsPoint({0, 0}));
}

TEST(Polygon, SegmentAgainstPolygonNeedsStrictlyOverlappingRectangles) {
    EXPECT_TRUE(square.intersectsSegment({1, 1}, {3, 1}));   // leaves through the right edge
    EXPECT_TRUE(square.intersectsSegment({-1, 1}, {3, 1}));  // through both sides
    EXPECT_FALSE(square.intersectsSegment({0.5f, 0.5f}, {1.5f, 1.5f}));  // wholly inside
    EXPECT_FALSE(square.intersectsSegment({3, 0}, {3, 2}));              // beside it
    // The closing edge (0,2)→(0,0) counts.
    EXPECT_TRUE(square.intersectsSegment({-1, 1}, {1, 1}));
    // A segment ending on a corner: the crossing rule counts it against the edge
    // leaving that corner upwards...
    EXPECT_TRUE(segmentsCross({0, 0}, {2, 0}, {2, 0}, {2, 2}));
    // ...but the rectangles only touch (max x 2 is not above min x 2), so no edge is tested.
    EXPECT_FALSE(Polygon({{2, 0}, {2, 2}, {5, 2}}).intersectsSegment({0, 0}, {2, 0}));
}
