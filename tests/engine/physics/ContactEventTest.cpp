// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

class ContactEventTest : public PhysicsTest {
protected:
    // A body moving right at `speed` towards a 100-unit static wall whose near face is at x = 300.
    struct Approach {
        CircleCollider2D* ball;
        BoxCollider2D* wall;
        Recorder* ballLog;
        Recorder* wallLog;
    };
    Approach approach(float speed) {
        Approach a;
        a.ball = &body<CircleCollider2D>({0, 0}, {}, 50.0f);
        a.wall = &fixed<BoxCollider2D>({350, 0}, Vec2{100, 400});
        a.ballLog = &rigidbodyOf(*a.ball).gameObject().addComponent<Recorder>();
        a.wallLog = &a.wall->gameObject().addComponent<Recorder>();
        rigidbodyOf(*a.ball).setVelocity({speed, 0});
        return a;
    }
};

}  // namespace

TEST_F(ContactEventTest, RelativeVelocityIsTheReceiversMinusTheOthersBeforeImpact) {
    Approach a = approach(500);
    Rigidbody2D& rb = rigidbodyOf(*a.ball);
    a.ballLog->onEnter = [&](const Collision2D& c) {
        rb.addForce(c.relativeVelocity * -0.25f, ForceMode2D::Impulse);
    };
    steps(40);

    ASSERT_EQ(a.ballLog->enters.size(), 1u);  // once, though it keeps resting against the wall
    const Collision2D& mine = a.ballLog->enters[0];
    EXPECT_NEAR(mine.relativeVelocity.x, 500, 1);
    EXPECT_NEAR(mine.relativeVelocity.y, 0, 1e-3f);
    EXPECT_EQ(mine.ownCollider, a.ball);
    EXPECT_EQ(mine.otherCollider, a.wall);
    EXPECT_EQ(mine.ownRigidbody, &rb);
    EXPECT_EQ(mine.otherRigidbody, nullptr);
    EXPECT_EQ(&mine.otherGameObject(), &a.wall->gameObject());

    ASSERT_EQ(a.wallLog->enters.size(), 1u);
    const Collision2D& theirs = a.wallLog->enters[0];
    EXPECT_NEAR(theirs.relativeVelocity.x, -500, 1);
    EXPECT_EQ(theirs.ownRigidbody, nullptr);
    EXPECT_EQ(&theirs.otherGameObject(),
              &rb.gameObject());  // the body's object, not the collider's

    // −0.25 × the relative velocity sent it back from the wall.
    EXPECT_LT(rb.velocity().x, -100);
    EXPECT_LT(rb.transform().position().x, 245);
}

TEST_F(ContactEventTest, CallbacksMayChangeAnythingAtOnce) {
    Approach a = approach(500);
    Rigidbody2D& rb = rigidbodyOf(*a.ball);
    CircleCollider2D& bystander = body<CircleCollider2D>({0, 300}, {}, 20.0f);
    Rigidbody2D& bystanderBody = rigidbodyOf(bystander);
    GameObject& elsewhere = scene.createObject("elsewhere");
    a.ballLog->onEnter = [&](const Collision2D&) {
        rb.setKinematic(true);
        rb.setVelocity({500, 0});  // the impact already stopped it
        a.ball->gameObject().setActive(false);
        bystander.transform().setParent(&elsewhere.transform());
        bystanderBody.setMass(3);
        scene.destroy(a.wall->gameObject());
        rb.gameObject().addComponent<BoxCollider2D>(Vec2{10, 10});
        EXPECT_TRUE(Physics2D::raycastAll({0, 0}, {1, 0}).size() >= 1);
    };
    steps(40);
    ASSERT_EQ(a.ballLog->enters.size(), 1u);
    EXPECT_TRUE(rb.isKinematic());
    // Kinematic now, it glides on through where the wall was.
    EXPECT_GT(rb.transform().position().x, 300);
    EXPECT_EQ(scene.find("static"), nullptr);  // the wall, destroyed before it was told
    EXPECT_EQ(bystanderBody.mass(), 3);
}

TEST_F(ContactEventTest, IgnoringWorksOnPairsThatAlreadyTouch) {
    // Two boxes placed 40 units into each other: the solver pushes them apart.
    BoxCollider2D& a = body<BoxCollider2D>({0, 0}, {}, Vec2{100, 100});
    BoxCollider2D& b = body<BoxCollider2D>({60, 0}, {}, Vec2{100, 100});
    Recorder& log = rigidbodyOf(a).gameObject().addComponent<Recorder>();
    steps(1);
    ASSERT_EQ(log.enters.size(), 1u);
    EXPECT_FALSE(Physics2D::getIgnoreCollision(a, b));

    Physics2D::ignoreCollision(a, b, true);
    EXPECT_TRUE(Physics2D::getIgnoreCollision(a, b));
    EXPECT_TRUE(Physics2D::getIgnoreCollision(b, a));
    rigidbodyOf(a).setVelocity({0, 0});
    rigidbodyOf(b).setVelocity({0, 0});
    const float gap = positionOf(b).x - positionOf(a).x;
    ASSERT_LT(gap, 100);  // still overlapping
    steps(10);
    EXPECT_FLOAT_EQ(positionOf(b).x - positionOf(a).x, gap);  // no more pushing
    EXPECT_EQ(log.enters.size(), 1u);

    // A rebuilt fixture keeps the ignore; so does switching off and on.
    b.transform().setLocalScale({1.01f, 1.01f, 1});
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    steps(2);
    EXPECT_FLOAT_EQ(positionOf(b).x - positionOf(a).x, gap);

    Physics2D::ignoreCollision(b, a, false);
    EXPECT_FALSE(Physics2D::getIgnoreCollision(a, b));
    steps(1);
    EXPECT_EQ(log.enters.size(), 2u);  // touching again at the very next step
    steps(10);
    EXPECT_GT(positionOf(b).x - positionOf(a).x, gap + 10);
}

TEST_F(ContactEventTest, AFigureSizedStarDoesNotTunnelThroughAWall) {
    PolygonCollider2D& star = body<PolygonCollider2D>({0, 0}, {.sharedMaterial = {.bounciness = 1}},
                                                      starOutline(250, 100));
    star.transform().setLocalScale({0.5f, 0.5f, 1});  // 250 units across, as figures are sized
    fixed<BoxCollider2D>({650, 0}, Vec2{100, 2000});
    Rigidbody2D& rb = rigidbodyOf(star);
    rb.setVelocity({2000, 0});
    rb.setAngularVelocity(200);
    float farthest = 0;
    for (int i = 0; i < 50; ++i) {
        steps(1);
        farthest = std::max(farthest, rb.transform().position().x);
    }
    EXPECT_LT(farthest, 600);           // the star's centre never reached the wall's face
    EXPECT_LT(rb.velocity().x, -1000);  // it bounced
    EXPECT_LT(rb.transform().position().x, 0);
}
