// SPDX-License-Identifier: GPL-3.0-or-later
#include <box2d/box2d.h>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/ConvexDecomposition.h"

using namespace physics_test;

namespace {

// A figure-like body (solid circle and trigger circle on child objects) resting
// inside a static trigger zone.
class TriggerEventTest : public PhysicsTest {
protected:
    void SetUp() override {
        solid = &body<CircleCollider2D>({0, 0}, {}, 50.0f);
        figure = &rigidbodyOf(*solid);
        GameObject& t = scene.createObject("trigger", &figure->transform());
        sensor = &t.addComponent<CircleCollider2D>(60.0f);
        sensor->setTrigger(true);
        figureLog = &figure->gameObject().addComponent<Recorder>();
        sensorLog = &t.addComponent<Recorder>();

        zone = &fixed<BoxCollider2D>({0, 0}, Vec2{400, 400});
        zone->setTrigger(true);
        zoneLog = &zone->gameObject().addComponent<Recorder>();
    }

    static int count(const std::vector<Collider2D*>& events, const Collider2D* other) {
        return static_cast<int>(std::count(events.begin(), events.end(), other));
    }

    CircleCollider2D* solid = nullptr;
    CircleCollider2D* sensor = nullptr;
    Rigidbody2D* figure = nullptr;
    BoxCollider2D* zone = nullptr;
    Recorder *figureLog = nullptr, *sensorLog = nullptr, *zoneLog = nullptr;
};

}  // namespace

TEST_F(TriggerEventTest, StayEveryStepOneExitAndRebuildsChangeNothing) {
    steps(10);
    // The zone overlaps the body's solid and its trigger; both sides hear of both.
    EXPECT_EQ(count(zoneLog->triggerEnters, solid), 1);
    EXPECT_EQ(count(zoneLog->triggerEnters, sensor), 1);
    EXPECT_EQ(count(zoneLog->stays, solid), 10);
    EXPECT_EQ(count(zoneLog->stays, sensor), 10);
    EXPECT_EQ(count(figureLog->stays, zone), 20);  // the body's object hears both of its colliders
    EXPECT_EQ(count(sensorLog->stays, zone), 10);  // the trigger's own object only its own
    EXPECT_TRUE(figureLog->enters.empty());        // a trigger pair is no collision

    // Resizing either side while they overlap, every step, and sleeping (25 steps at rest).
    for (int i = 0; i < 40; ++i) {
        const float s = 1 + 0.01f * static_cast<float>(i % 7);
        sensor->transform().setLocalScale({s, s, 1});
        zone->transform().setLocalScale({s, 1, 1});
        steps(1);
    }
    EXPECT_EQ(count(zoneLog->triggerEnters, sensor), 1);
    EXPECT_TRUE(zoneLog->exits.empty());
    EXPECT_TRUE(sensorLog->exits.empty());
    EXPECT_EQ(count(zoneLog->stays, sensor), 50);

    // Only the static side rescaled, beside a body that has fallen asleep.
    steps(30);
    zone->transform().setLocalScale({1.2f, 1.2f, 1});
    steps(5);
    EXPECT_TRUE(zoneLog->exits.empty());
    EXPECT_EQ(count(zoneLog->stays, sensor), 85);

    figure->transform().setPosition({1000, 0, 0});
    steps(5);
    EXPECT_EQ(count(zoneLog->exits, solid), 1);
    EXPECT_EQ(count(zoneLog->exits, sensor), 1);
    EXPECT_EQ(count(sensorLog->exits, zone), 1);
    EXPECT_EQ(count(figureLog->exits, zone), 2);
    EXPECT_EQ(count(zoneLog->stays, sensor), 85);
}

TEST_F(TriggerEventTest, SwitchingAColliderOffEndsItsOverlap) {
    steps(3);
    sensor->gameObject().setActive(false);
    steps(3);
    EXPECT_EQ(count(zoneLog->exits, sensor), 1);
    EXPECT_EQ(count(zoneLog->exits, solid), 0);
    EXPECT_EQ(count(zoneLog->stays, sensor), 3);
    EXPECT_EQ(count(zoneLog->stays, solid), 6);

    sensor->gameObject().setActive(true);
    steps(1);
    EXPECT_EQ(count(zoneLog->triggerEnters, sensor), 2);
    EXPECT_EQ(count(zoneLog->stays, sensor), 4);
}

// Listeners are found among the components as they are when the delivery
// reaches them: one added by a callback hears the event being delivered (it
// stands after the one that made it), one destroyed hears no more.
TEST_F(TriggerEventTest, ListenersAddedOrDestroyedByCallbacksAreFoundAtOnce) {
    struct Spawner : Recorder {
        Recorder* spawned = nullptr;
        void onTriggerStay2D(Collider2D& other) override {
            Recorder::onTriggerStay2D(other);
            if (!spawned) spawned = &gameObject().addComponent<Recorder>();
        }
    };
    Spawner& spawner = zone->gameObject().addComponent<Spawner>();
    steps(1);
    ASSERT_NE(spawner.spawned, nullptr);
    // Two stays reach the zone (from the body's solid and its trigger).
    EXPECT_EQ(spawner.stays.size(), 2u);
    EXPECT_EQ(spawner.spawned->stays.size(), 2u);

    const std::size_t heard = zoneLog->stays.size();
    scene.destroy(*zoneLog);
    scene.advanceClocks(0.02f);  // one fixed step and its events
    EXPECT_EQ(zoneLog->stays.size(), heard);
    scene.flushDestroys();  // gone now
    steps(1);
    EXPECT_EQ(spawner.spawned->stays.size(), 6u);
}

TEST_F(TriggerEventTest, TwoTriggersOnDynamicBodiesOverlap) {
    zone->gameObject().setActive(false);
    CircleCollider2D& other = body<CircleCollider2D>({100, 0}, {}, 60.0f);
    other.setTrigger(true);
    Recorder& otherLog = other.gameObject().addComponent<Recorder>();
    steps(2);
    EXPECT_EQ(count(otherLog.stays, sensor), 2);
    EXPECT_EQ(count(otherLog.stays, solid), 2);
    EXPECT_EQ(count(sensorLog->stays, &other), 2);
    // Ignoring the pair ends the overlap like a separation.
    Physics2D::ignoreCollision(*sensor, other, true);
    steps(2);
    EXPECT_EQ(count(sensorLog->exits, &other), 1);
    EXPECT_EQ(count(otherLog.stays, solid), 4);
}

// Two toothed triggers of many small pieces set down at random about where
// their teeth meet, turned at random: they overlap exactly when two of their
// pieces do by Box2D's own test, also where many pieces' boxes meet while the
// hulls around them stay apart.
TEST(TriggerPieces, ToothedTriggersOverlapExactlyWhenTwoOfTheirPiecesDo) {
    Scene scene;
    scene.addService<PhysicsWorld>(PhysicsWorldDef{.gravity = {0, 0}});
    const std::vector<Vec2> outline = starOutline(100, 85, 20);
    auto star = [&](const char* name) -> Collider2D& {
        GameObject& o = scene.createObject(name);
        o.addComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0});
        Collider2D& c = o.addComponent<PolygonCollider2D>(outline);
        c.setTrigger(true);
        return c;
    };
    Collider2D& a = star("a");
    Collider2D& b = star("b");
    Recorder& log = a.gameObject().addComponent<Recorder>();

    std::vector<b2PolygonShape> pieces;
    for (const auto& piece : decomposeConvex(outline)) {
        std::vector<b2Vec2> v;
        for (Vec2 p : piece)
            v.push_back({p.x / PhysicsWorld::kUnitsPerMetre, p.y / PhysicsWorld::kUnitsPerMetre});
        pieces.emplace_back().Set(v.data(), static_cast<int32>(v.size()));
    }
    auto pose = [](const Collider2D& c) {
        const Transform& t = c.transform();
        return b2Transform(b2Vec2(t.position().x / PhysicsWorld::kUnitsPerMetre,
                                  t.position().y / PhysicsWorld::kUnitsPerMetre),
                           b2Rot(t.rotation() * kDeg2Rad));
    };
    Random::seed(11);
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 400; ++i) {
        const float heading = Random::range(0.0f, 2 * kPi),
                    distance = Random::range(180.0f, 215.0f);
        a.transform().setRotation(Random::range(0.0f, 360.0f));
        b.transform().setPosition({distance * std::cos(heading), distance * std::sin(heading), 0});
        b.transform().setRotation(Random::range(0.0f, 360.0f));
        log.stays.clear();
        scene.frame(0.02f);
        bool expected = false;
        for (const auto& pa : pieces)
            for (const auto& pb : pieces)
                expected = expected || b2TestOverlap(&pa, 0, &pb, 0, pose(a), pose(b));
        ASSERT_EQ(!log.stays.empty(), expected) << "placement " << i;
        (expected ? overlapping : apart)++;
    }
    EXPECT_GT(overlapping, 50);
    EXPECT_GT(apart, 50);
}
