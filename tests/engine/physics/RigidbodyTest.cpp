// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

// Checks how a rigid body moves and when its scene comes to rest, with circle or star colliders on
// children of the body. Each test changes the body, its transform or its game object, advances
// with steps() and compares the outcome with motion worked out by hand. A step lasts 0.02 seconds,
// so the distance covered is velocity × 0.02 × steps. Gravity is zero unless a test sets it, so a
// body without drag keeps its velocity until something acts on it.
class RigidbodyTest : public PhysicsTest {};

}  // namespace

TEST_F(RigidbodyTest, VelocitiesAndPushesAreInWorldUnitsAndDegrees) {
    // Both drags are zero so that the speeds hold through all 50 steps and each distance is simply
    // speed × one second.
    Rigidbody2D& a =
        rigidbodyOf(body<CircleCollider2D>({0, 0}, {.drag = 0, .angularDrag = 0}, 50.0f));
    a.setVelocity({100, -50});
    a.setAngularVelocity(90);
    steps(50);  // one second
    EXPECT_NEAR(a.transform().position().x, 100, 0.5f);
    EXPECT_NEAR(a.transform().position().y, -50, 0.5f);
    EXPECT_NEAR(a.transform().rotation(), 90, 0.5f);
    EXPECT_NEAR(a.angularVelocity(), 90, 1e-3f);

    Rigidbody2D& b = rigidbodyOf(body<CircleCollider2D>({1000, 0}, {.mass = 2}, 50.0f));
    b.addForce({100, 0}, ForceMode2D::Impulse);  // Δv = J / m at once
    EXPECT_NEAR(b.velocity().x, 50, 1e-3f);
    b.addForce({100, 0}, ForceMode2D::Force);  // Δv = F / m × dt over the next step
    // The impulse has already given 100 / 2 = 50; during this step the force adds 100 / 2 × 0.02 =
    // 1.
    steps(1);
    EXPECT_NEAR(b.velocity().x, 51, 1e-3f);
}

TEST_F(RigidbodyTest, GravityScaleAndDrag) {
    // The fixture's world starts without gravity. After one second of falling from rest, the speed
    // equals the gravity value itself.
    world.setGravity({0, -9.81f});
    Rigidbody2D& falling = rigidbodyOf(body<CircleCollider2D>({0, 0}, {}, 50.0f));
    Rigidbody2D& floating =
        rigidbodyOf(body<CircleCollider2D>({500, 0}, {.gravityScale = 0}, 50.0f));
    Rigidbody2D& slowed =
        rigidbodyOf(body<CircleCollider2D>({1000, 0}, {.gravityScale = 0, .drag = 1}, 50.0f));
    slowed.setVelocity({100, 0});
    steps(50);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
    EXPECT_EQ(floating.velocity().y, 0);
    // Box2D divides the velocity by 1 + drag × dt in each step, so 100 / 1.02^50 leaves about 37.
    EXPECT_LT(slowed.velocity().x, 40);
    EXPECT_GT(slowed.velocity().x, 30);  // about e⁻¹ of 100 after a second
}

TEST_F(RigidbodyTest, SetMassSurvivesEveryRebuild) {
    Collider2D& c = body<PolygonCollider2D>({0, 0}, {.mass = 2}, starOutline(250, 100));
    Rigidbody2D& rb = rigidbodyOf(c);
    // Reads the effective mass from outside: from rest, an impulse of 100 gives a speed of 100 /
    // mass, so 50 means the mass is still 2. Zeroing the velocity first keeps earlier kicks out of
    // the result.
    auto kickGives = [&] {
        rb.setVelocity({0, 0});
        rb.addForce({100, 0}, ForceMode2D::Impulse);
        return rb.velocity().x;
    };
    steps(1);
    EXPECT_NEAR(kickGives(), 50, 1e-3f);

    // The changes run in this order on one body and add up: the second collider joins a star
    // already scaled to half. Box2D can recompute mass from the fixtures' density when they
    // change, which would replace the mass that was set.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"rescaled collider",
         [&] {
             c.transform().setLocalScale({0.5f, 0.5f, 1});
         }},
        {"kinematic and back",
         [&] {
             // Box2D gives a kinematic body no mass, so the way back has to restore the 2.
             rb.setKinematic(true);
             rb.setKinematic(false);
         }},
        {"collider off and on",
         [&] {
             c.gameObject().setActive(false);
             c.gameObject().setActive(true);
         }},
        {"second collider", [&] { rb.gameObject().addComponent<CircleCollider2D>(300.0f); }},
        {"moved collider",
         [&] {
             c.transform().setLocalPosition({40, 0, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Tested on both sides of a step, so the mass must hold whether a change takes effect at
        // once or during the step.
        EXPECT_NEAR(kickGives(), 50, 1e-3f) << what << ", before the next step";
        steps(1);
        EXPECT_NEAR(kickGives(), 50, 1e-3f) << what << ", after the next step";
    }
    rb.setMass(4);
    EXPECT_NEAR(kickGives(), 25, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndKeepTheirVelocity) {
    Rigidbody2D& rb = rigidbodyOf(body<CircleCollider2D>({0, 0}, {}, 50.0f));
    rb.setVelocity({100, 0});
    // Switched after the velocity is set, so the change of type itself must keep it too.
    rb.setKinematic(true);
    EXPECT_TRUE(rb.isKinematic());
    rb.addForce({1000, 0}, ForceMode2D::Impulse);
    EXPECT_EQ(rb.velocity(), (Vec2{100, 0}));
    steps(5);
    // 100 × 0.02 × 5 steps = 10.
    EXPECT_NEAR(rb.transform().position().x, 10, 0.01f);
}

TEST_F(RigidbodyTest, TransformsSetByCodeTeleportTheBody) {
    Collider2D& c = body<CircleCollider2D>({0, 0}, {}, 50.0f);
    Rigidbody2D& rb = rigidbodyOf(c);
    steps(1);
    rb.transform().setPosition({400, 300, 7});
    rb.transform().setRotation(30);
    // Queries see the new place at once; the step starts from it.
    EXPECT_EQ(Physics2D::overlapPoint({400, 300}), &c);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    rb.setVelocity({50, 0});
    steps(1);
    // One step from the new place: 400 + 50 × 0.02 = 401.
    EXPECT_NEAR(rb.transform().position().x, 401, 1e-3f);
    EXPECT_EQ(rb.transform().position().z, 7);  // depth is ours, not the physics'
    EXPECT_NEAR(rb.transform().rotation(), 30, 1e-3f);

    // A body under a moving parent follows it.
    GameObject& parent = scene.createObject("parent");
    rb.transform().setParent(&parent.transform());
    parent.transform().setPosition({-200, 0, 0});
    // At zero velocity the parent's shift is the only movement left: 401 - 200 = 201.
    rb.setVelocity({0, 0});
    steps(1);
    EXPECT_NEAR(rb.transform().position().x, 201, 1e-3f);
    EXPECT_EQ(Physics2D::overlapPoint({201, 300}), &c);
}

TEST_F(RigidbodyTest, DisabledBodyNeitherMovesNorIsHit) {
    Collider2D& c = body<CircleCollider2D>({0, 0}, {}, 50.0f);
    Rigidbody2D& rb = rigidbodyOf(c);
    rb.setVelocity({100, 0});
    rb.gameObject().setActive(false);
    steps(5);
    EXPECT_EQ(rb.transform().position().x, 0);
    EXPECT_TRUE(Physics2D::raycastAll({-500, 0}, {1, 0}).empty());
    rb.gameObject().setActive(true);
    steps(5);
    // The velocity set before switching off is still there: 100 × 0.02 × 5 = 10, with nothing
    // added for the steps spent disabled.
    EXPECT_NEAR(rb.transform().position().x, 10, 0.01f);
    EXPECT_EQ(Physics2D::raycastAll({-500, 0}, {1, 0}).size(), 1u);
}

// The scene rests once every body sleeps: on its own after coming to rest, or
// when told; a push or a kinematic body's own speed keeps it busy.
TEST_F(RigidbodyTest, BodiesKeepTheSceneBusyUntilTheySleep) {
    Rigidbody2D& rb =
        rigidbodyOf(body<CircleCollider2D>({0, 0}, {.drag = 5, .angularDrag = 5}, 50.0f));
    rb.setVelocity({200, 0});
    steps(1);
    EXPECT_TRUE(rb.isAwake());
    EXPECT_FALSE(scene.isIdle());
    // Counts the step already run. The limit of 500 turns a body that never sleeps into a failure
    // below instead of an endless loop.
    int frames = 1;
    while (!scene.isIdle() && frames < 500) steps(1), ++frames;
    EXPECT_FALSE(rb.isAwake());
    EXPECT_GT(frames, 25);  // it slows down for a while, then lies still for half a second

    rb.addForce({100, 0}, ForceMode2D::Impulse);
    EXPECT_TRUE(rb.isAwake());
    EXPECT_FALSE(scene.isIdle());
    rb.sleep();
    EXPECT_TRUE(scene.isIdle());
    rb.wakeUp();
    EXPECT_FALSE(scene.isIdle());
    // Asleep again, so that from here on only the kinematic body decides whether the scene is
    // idle.
    rb.sleep();

    Rigidbody2D& carried = rigidbodyOf(body<CircleCollider2D>(
        {1000, 0}, {.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 0}, 50.0f));
    steps(100);
    EXPECT_TRUE(scene.isIdle());  // a kinematic body standing still moves nothing
    carried.setVelocity({10, 0});
    EXPECT_FALSE(scene.isIdle());
}
