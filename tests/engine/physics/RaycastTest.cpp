// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <map>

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

// One collider's hit is the one the whole ray cast reports for it, on a table
// of rays: from inside, from outside towards and away, along a zero direction,
// for solid and trigger pieces, static or on a body, and none while switched off.
TEST_F(RaycastTest, OneCollidersHitIsItsEntryInTheWholeRay) {
    PolygonCollider2D& star = body<PolygonCollider2D>({0, 0}, {}, starOutline(200, 80));
    PolygonCollider2D& starTrigger =
        body<PolygonCollider2D>({500, 100}, {}, starOutline(150, 60, 6));
    starTrigger.setTrigger(true);
    starTrigger.transform().setLocalRotation(17);
    CircleCollider2D& round = fixed<CircleCollider2D>({-400, 0}, 70.0f);
    BoxCollider2D& off = body<BoxCollider2D>({0, -400}, {}, Vec2{100, 100});
    off.gameObject().setActive(false);
    BoxCollider2D& sleeping = body<BoxCollider2D>({0, 400}, {}, Vec2{100, 100});
    rigidbodyOf(sleeping).setEnabled(false);
    steps(1);

    const std::vector<Collider2D*> colliders{&star, &starTrigger, &round, &off, &sleeping};
    struct Ray {
        Vec2 origin, direction;
    };
    const Ray rays[] = {
        {{0, 0}, {0, 1}},     {{0, -300}, {0, 1}},      {{10, 10}, {0, 0}},
        {{-700, 5}, {1, 0}},  {{-700, 5}, {-1, 0}},     {{900, 100}, {-1, 0}},
        {{500, 100}, {0, 0}}, {{300, 300}, {1, -1.3f}}, {{0, -600}, {0, 1}},
        {{0, 600}, {0, -1}},  {{120, 0}, {1, 0.4f}},    {{-400, 0}, {3, 0}},
    };
    std::map<const Collider2D*, int> hitCount;
    for (const Ray& ray : rays) {
        const auto all = Physics2D::raycastAll(ray.origin, ray.direction);
        for (Collider2D* c : colliders) {
            const auto entry = std::find_if(all.begin(), all.end(),
                                            [c](const RaycastHit2D& h) { return h.collider == c; });
            const auto one = Physics2D::raycast(*c, ray.origin, ray.direction);
            SCOPED_TRACE(testing::Message()
                         << "from " << ray.origin.x << "," << ray.origin.y << " along "
                         << ray.direction.x << "," << ray.direction.y);
            ASSERT_EQ(one.has_value(), entry != all.end());
            if (!one) continue;
            ++hitCount[c];
            EXPECT_EQ(one->distance, entry->distance);
            EXPECT_EQ(one->point, entry->point);
            EXPECT_EQ(one->transform, entry->transform);
            EXPECT_EQ(one->rigidbody, entry->rigidbody);
        }
    }
    // The table reaches every collider that is on, from inside and from outside.
    EXPECT_GE(hitCount[&star], 4);
    EXPECT_GE(hitCount[&starTrigger], 3);
    EXPECT_GE(hitCount[&round], 2);
    EXPECT_EQ(hitCount[&off] + hitCount[&sleeping], 0);
    EXPECT_FALSE(Physics2D::raycast(off, {0, -400}, {0, 0}));
    EXPECT_TRUE(Physics2D::raycast(star, {0, 0}, {0, 0}));
}
