// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "play/OutlineOverlap.h"

using namespace engine;

namespace {

// Side length 1 around the origin, so an outline's scale is also its width and height in world
// units. The corner order matters: the world outline test expects points 0 and 2 to come from the
// first and third corner here.
const std::vector<Vec2> unitSquare{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

class OutlineOverlapTest : public ::testing::Test {
protected:
    Scene scene;
    // Members are initialised in declaration order, so this must stay below the scene it is added
    // to.
    PhysicsWorld& world = scene.addService<PhysicsWorld>();

    // The scene holds the new object and the caller gets only a reference, so earlier outlines
    // stay in the scene while later ones are added.
    PolygonCollider2D& outline(Vec2 at, Vec2 scale = {1, 1}, float rotation = 0,
                               const std::vector<Vec2>& path = unitSquare) {
        GameObject& o = scene.createObject("outline");
        o.transform().setPosition(Vec3{at});
        o.transform().setLocalScale({scale.x, scale.y, 1});
        o.transform().setRotation(rotation);
        PolygonCollider2D& c = o.addComponent<PolygonCollider2D>(path);
        c.setTrigger(true);
        return c;
    }
};

}  // namespace

TEST_F(OutlineOverlapTest, WorldOutlineAppliesScaleRotationAndPositionButNotOffset) {
    PolygonCollider2D& c = outline({10, 20}, {4, 2}, 90);
    // If the offset counted, it would shift the points by hundreds of units, far beyond the
    // tolerances below.
    c.setOffset({100, 100});
    const std::vector<Vec2> points = OutlineOverlap::worldOutline(c);
    ASSERT_EQ(points.size(), 4u);
    // (−0.5, −0.5) scaled to (−2, −1), turned a quarter to (1, −2), moved by (10, 20).
    EXPECT_NEAR(points[0].x, 11, 1e-4f);
    EXPECT_NEAR(points[0].y, 18, 1e-4f);
    EXPECT_NEAR(points[2].x, 9, 1e-4f);
    EXPECT_NEAR(points[2].y, 22, 1e-4f);
    EXPECT_EQ(OutlineOverlap::polygonOf(c).count(), 4u);

    // The world scale and rotation include the parents'.
    GameObject& parent = scene.createObject("parent");
    parent.transform().setLocalScale({2, 2, 1});
    // Parenting keeps the world pose: the position stays (10, 20) and the scale (4, 2) despite the
    // parent's scale of 2. The parent's turn by −90 then carries the position to (20, −10) and
    // cancels the child's own 90.
    c.transform().setParent(&parent.transform());
    parent.transform().setRotation(-90);
    // World now: at (20, −10), scale (4, 2), not turned.
    const std::vector<Vec2> scaled = OutlineOverlap::worldOutline(c);
    EXPECT_NEAR(scaled[0].x, 18, 1e-3f);
    EXPECT_NEAR(scaled[0].y, -11, 1e-3f);
}

TEST_F(OutlineOverlapTest, OverlapCases) {
    struct Case {
        const char* what;
        Vec2 at1, scale1;
        float rotation1;
        Vec2 at2, scale2;
        float rotation2;
        bool overlap;
    };
    // The turned squares bracket the limit: half the diagonal of a side of 2 is about 1.414, so
    // the near corner lies at 2.3 − 1.414 = 0.886, inside the first square's edge at 1, or at 2.5
    // − 1.414 = 1.086, outside it.
    const Case cases[] = {
        {"a corner of the second inside the first",
         {0, 0},
         {2, 2},
         0,
         {1.5f, 0.5f},
         {2, 2},
         0,
         true},
        {"apart", {0, 0}, {2, 2}, 0, {2.5f, 0.5f}, {2, 2}, 0, false},
        {"plus sign: edges cross, no corner inside", {0, 0}, {6, 1}, 0, {0, 0}, {1, 6}, 0, true},
        {"a corner of a turned square reaching in", {0, 0}, {2, 2}, 0, {2.3f, 0}, {2, 2}, 45, true},
        {"a turned square just short", {0, 0}, {2, 2}, 0, {2.5f, 0}, {2, 2}, 45, false},
        {"one inside the other", {0, 0}, {10, 10}, 0, {1, 1}, {1, 1}, 0, true},
        {"a larger scale reaches over", {0, 0}, {2, 2}, 0, {3, 0}, {4.2f, 1}, 0, true},
    };
    for (const Case& c : cases) {
        PolygonCollider2D& a = outline(c.at1, c.scale1, c.rotation1);
        PolygonCollider2D& b = outline(c.at2, c.scale2, c.rotation2);
        EXPECT_EQ(OutlineOverlap::overlaps(a, b), c.overlap) << c.what;
        // The answer must not depend on the argument order.
        EXPECT_EQ(OutlineOverlap::overlaps(b, a), c.overlap) << c.what << " (swapped)";
    }
}

TEST_F(OutlineOverlapTest, PointAndSegmentTestsSeparately) {
    const Polygon wide(OutlineOverlap::worldOutline(outline({0, 0}, {6, 1})));
    const Polygon tall(OutlineOverlap::worldOutline(outline({0, 0}, {1, 6})));
    // The wide bar's corners lie at x = ±3 and the tall one's at y = ±3, each beyond the other
    // bar's half width of 0.5.
    EXPECT_FALSE(OutlineOverlap::cornerInside(wide, tall));
    EXPECT_TRUE(OutlineOverlap::edgesCross(wide, tall));

    // Only p1's corners inside p2: the second half of the point test finds it.
    const Polygon small(OutlineOverlap::worldOutline(outline({0, 0}, {1, 1})));
    const Polygon big(OutlineOverlap::worldOutline(outline({0, 0}, {10, 10})));
    EXPECT_TRUE(OutlineOverlap::cornerInside(small, big));
    // Edges at ±0.5 never reach those at ±5, so containment shows only in the corner test, as the
    // plus sign does only in the edge test.
    EXPECT_FALSE(OutlineOverlap::edgesCross(small, big));
    // Polygons without corners give false.
    EXPECT_FALSE(OutlineOverlap::cornerInside(Polygon(), Polygon()));
}
