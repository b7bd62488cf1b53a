#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

class RaycastTest : public PhysicsTest {};

}  // namespace

TEST_F(RaycastTest, EveryColliderOnceNearestFirstWithTheOneAroundTheOriginAtZero) {
    BoxCollider2D& inside = body<BoxCollider2D>({0, 0}, {}, Vec2{100, 100});
    CircleCollider2D& next = body<CircleCollider2D>({300, 0}, {}, 50.0f);
    CircleCollider2D& trigger = fixed<CircleCollider2D>({600, 0}, 50.0f);
    trigger.setTrigger(true);
    fixed<CircleCollider2D>({0, 300}, 50.0f);  // off the ray

    const auto hits = Physics2D::raycastAll({10, 0}, {2, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &inside);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, (Vec2{10, 0}));
    EXPECT_EQ(hits[1].collider, &next);
    EXPECT_NEAR(hits[1].distance, 240, 0.01f);
    EXPECT_NEAR(hits[1].point.x, 250, 0.01f);
    EXPECT_EQ(hits[2].collider, &trigger);
    EXPECT_NEAR(hits[2].distance, 540, 0.01f);
    // The body's transform for a collider on a child of the body; the collider's own without one.
    EXPECT_EQ(hits[1].transform, &rigidbodyOf(next).transform());
    EXPECT_EQ(hits[1].rigidbody, &rigidbodyOf(next));
    EXPECT_EQ(hits[2].transform, &trigger.transform());
    EXPECT_EQ(hits[2].rigidbody, nullptr);

    // Backwards: only the collider around the origin.
    const auto back = Physics2D::raycastAll({10, 0}, {-1, 0});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].collider, &inside);

    // Zero direction: what contains the origin.
    const auto here = Physics2D::raycastAll({600, 10}, {0, 0});
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0].collider, &trigger);
    EXPECT_TRUE(Physics2D::raycastAll({150, 0}, {0, 0}).empty());
    EXPECT_EQ(Physics2D::overlapPoint({300, 40}), &next);
    EXPECT_EQ(Physics2D::overlapPoint({150, 0}), nullptr);

    // Switched off: not hit.
    next.gameObject().setActive(false);
    EXPECT_EQ(Physics2D::raycastAll({10, 0}, {1, 0}).size(), 2u);
}

TEST_F(RaycastTest, AConcaveOutlineIsReportedOnceFromInside) {
    PolygonCollider2D& star = fixed<PolygonCollider2D>({0, 0}, starOutline(200, 80));
    BoxCollider2D& beyond = fixed<BoxCollider2D>({0, 400}, Vec2{100, 100});
    // From the centre up through the upper tip (another convex piece), then the box.
    const auto hits = Physics2D::raycastAll({0, 0}, {0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &star);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, &beyond);
    EXPECT_NEAR(hits[1].distance, 350, 0.01f);

    // From outside between two tips, towards the centre: enters the star at its inner corner.
    const Vec2 from{0, -300};
    const auto towards = Physics2D::raycastAll(from, Vec2{0, 0} - from);
    ASSERT_GE(towards.size(), 1u);
    EXPECT_EQ(towards[0].collider, &star);
    EXPECT_NEAR(towards[0].distance, 300 - 80, 1.5f);  // Box2D's skin of 1 unit
}
