// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

class ColliderTest : public PhysicsTest {};

}  // namespace

TEST_F(ColliderTest, ScaleAndRotationOfTheObjectApplyRelativeToTheBody) {
    Collider2D& c = body<BoxCollider2D>({100, 0}, {}, Vec2{1, 1});
    Rigidbody2D& rb = rigidbodyOf(c);
    c.transform().setLocalPosition({50, 0, 0});
    c.transform().setLocalScale({40, 10, 1});
    rb.transform().setRotation(90);
    // The box is 40 × 10 at local (50, 0) of a body turned a quarter: world (100, 50), 10 × 40.
    EXPECT_EQ(Physics2D::overlapPoint({100, 50}), &c);
    EXPECT_EQ(Physics2D::overlapPoint({100, 68}), &c);
    EXPECT_EQ(Physics2D::overlapPoint({108, 50}), nullptr);
    const Bounds b = c.bounds();
    EXPECT_NEAR(b.center.x, 100, 1e-3f);
    EXPECT_NEAR(b.center.y, 50, 1e-3f);
    EXPECT_NEAR(b.extents.x, 5, 1e-3f);
    EXPECT_NEAR(b.extents.y, 20, 1e-3f);

    // The object's scale under a scaled parent, and the offset before the scale.
    rb.transform().setRotation(0);
    rb.transform().setLocalScale({2, 2, 1});
    c.setOffset({1, 0});
    EXPECT_EQ(Physics2D::overlapPoint({100 + 2 * (50 + 40), 0}), &c);
    EXPECT_NEAR(c.bounds().extents.x, 40, 1e-3f);
}

// Between steps a collider's shape is looked at again only when a transform
// that makes it changed; each of those, a step apart, reshapes it.
TEST_F(ColliderTest, EveryTransformOnTheWayToTheRootReshapesIt) {
    GameObject& holder = scene.createObject("holder");
    Collider2D& c = body<BoxCollider2D>({0, 0}, {.gravityScale = 0}, Vec2{10, 10});
    Transform& bodyTransform = rigidbodyOf(c).transform();
    bodyTransform.setParent(&holder.transform(), false);
    auto widthAfterAStep = [&] {
        steps(1);
        return 2 * c.bounds().extents.x;
    };
    EXPECT_NEAR(widthAfterAStep(), 10, 1e-3f);
    holder.transform().setLocalScale({3, 1, 1});  // above the body
    EXPECT_NEAR(widthAfterAStep(), 30, 1e-3f);
    bodyTransform.setLocalScale({2, 1, 1});  // the body's own
    EXPECT_NEAR(widthAfterAStep(), 60, 1e-3f);
    c.transform().setLocalScale({0.5f, 1, 1});  // the collider's
    EXPECT_NEAR(widthAfterAStep(), 30, 1e-3f);
    holder.transform().setLocalPosition({500, 0, 0});  // moves the body, keeps the shape
    EXPECT_NEAR(widthAfterAStep(), 30, 1e-3f);
    EXPECT_NEAR(c.bounds().center.x, 500, 1e-3f);
    GameObject& other = scene.createObject("other");
    other.transform().setLocalScale({0.1f, 1, 1});
    holder.transform().setParent(&other.transform(), false);  // a new parent above
    EXPECT_NEAR(widthAfterAStep(), 3, 1e-3f);
}

TEST_F(ColliderTest, NearlyNothingHoldsNoFixtureUntilItGrows) {
    struct Case {
        const char* what;
        Collider2D* collider;
    };
    const Case cases[] = {
        {"polygon", &body<PolygonCollider2D>({0, 0}, {}, starOutline(100, 40))},
        {"box", &body<BoxCollider2D>({500, 0}, {}, Vec2{100, 100})},
        {"circle", &body<CircleCollider2D>({1000, 0}, {}, 50.0f)},
        {"static box", &fixed<BoxCollider2D>({1500, 0}, Vec2{100, 100})},
    };
    for (const Case& c : cases) c.collider->transform().setLocalScale({0, 0, 0});
    steps(2);
    for (const Case& c : cases) {
        const Vec2 at = c.collider->transform().position().xy();
        EXPECT_EQ(Physics2D::overlapPoint(at), nullptr) << c.what;
        c.collider->transform().setLocalScale({0.001f, 0.001f, 1});
    }
    steps(1);
    for (const Case& c : cases)
        EXPECT_EQ(Physics2D::overlapPoint(c.collider->transform().position().xy()), nullptr)
            << c.what;
    for (const Case& c : cases) c.collider->transform().setLocalScale({1, 1, 1});
    steps(1);
    for (const Case& c : cases)
        EXPECT_EQ(Physics2D::overlapPoint(c.collider->transform().position().xy()), c.collider)
            << c.what;
}

TEST_F(ColliderTest, BelongsToTheNearestBodyAcrossReparentingAndDestroy) {
    Collider2D& c = body<CircleCollider2D>({0, 0}, {}, 50.0f);
    Rigidbody2D& first = rigidbodyOf(c);
    GameObject& other = scene.createObject("other");
    other.transform().setPosition({300, 0, 0});
    Rigidbody2D& second = other.addComponent<Rigidbody2D>();
    steps(1);
    EXPECT_EQ(Physics2D::raycastAll({0, 0}, {0, 0}).at(0).rigidbody, &first);

    c.transform().setParent(&other.transform());  // keeps its world place
    auto hits = Physics2D::raycastAll({0, 0}, {0, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].rigidbody, &second);
    EXPECT_EQ(hits[0].transform, &other.transform());
    // It moves with its new body now.
    second.setVelocity({100, 0});
    steps(1);
    EXPECT_EQ(Physics2D::overlapPoint({2, 0}), &c);
    EXPECT_EQ(first.transform().position().x, 0);

    scene.destroy(second);
    scene.flushDestroys();
    steps(1);
    hits = Physics2D::raycastAll({2, 0}, {0, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].rigidbody, nullptr);  // static now
    EXPECT_EQ(hits[0].transform, &c.transform());

    // A body added above a static collider takes it.
    Rigidbody2D& third = other.addComponent<Rigidbody2D>();
    hits = Physics2D::raycastAll({2, 0}, {0, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].rigidbody, &third);
}

TEST_F(ColliderTest, BoundsAreEmptyWhileSwitchedOff) {
    CircleCollider2D& c = fixed<CircleCollider2D>({10, 20}, 5.0f);
    c.transform().setPosition({10, 20, 3});
    EXPECT_EQ(c.bounds().center, (Vec3{10, 20, 3}));
    EXPECT_EQ(c.bounds().extents, (Vec3{5, 5, 0}));
    EXPECT_TRUE(c.bounds().contains({14, 24, 3}));
    c.gameObject().setActive(false);
    EXPECT_EQ(c.bounds().extents, (Vec3{}));
    EXPECT_EQ(c.bounds().center, (Vec3{}));
}

TEST_F(ColliderTest, PolygonKeepsItsPaths) {
    PolygonCollider2D& p = fixed<PolygonCollider2D>({0, 0}, starOutline(100, 40));
    EXPECT_EQ(p.pathCount(), 1u);
    EXPECT_EQ(p.getPath(0).size(), 10u);
    p.setPath(1, {{300, 0}, {400, 0}, {400, 100}});
    EXPECT_EQ(p.pathCount(), 2u);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), &p);
    EXPECT_EQ(Physics2D::overlapPoint({390, 10}), &p);
    EXPECT_EQ(Physics2D::overlapPoint({0, 60}), &p);        // inside the upper tip
    EXPECT_EQ(Physics2D::overlapPoint({35, 60}), nullptr);  // between two tips
    p.setPathCount(1);
    EXPECT_EQ(Physics2D::overlapPoint({390, 10}), nullptr);
    EXPECT_THROW(p.setPath(3, {}), std::out_of_range);
}

TEST_F(ColliderTest, OverlapPointTestsOnlyItsOwnShape) {
    // A large backdrop made first lies under a star-shaped trigger made later.
    Collider2D& backdrop = fixed<BoxCollider2D>({0, 0}, Vec2{400, 400});
    Collider2D& star = fixed<PolygonCollider2D>({50, 0}, starOutline(40, 15));
    star.setTrigger(true);

    EXPECT_TRUE(star.overlapPoint({50, 0}));
    EXPECT_TRUE(backdrop.overlapPoint({50, 0}));
    // Between two points of the star: inside its box, outside its shape.
    EXPECT_FALSE(star.overlapPoint({50 + 30, 30}));
    EXPECT_TRUE(backdrop.overlapPoint({50 + 30, 30}));

    // It follows its object at once, and an object switched off holds nothing.
    star.transform().setPosition({-100, 0, 0});
    EXPECT_TRUE(star.overlapPoint({-100, 0}));
    EXPECT_FALSE(star.overlapPoint({50, 0}));
    star.gameObject().setActive(false);
    EXPECT_FALSE(star.overlapPoint({-100, 0}));
}
