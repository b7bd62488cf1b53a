// SPDX-License-Identifier: GPL-3.0-or-later
// Trigger overlaps agree with Box2D's own sensors on the same bodies, step by
// step: triggers of many pieces drifting through each other and through static
// walls, two on kinematic bodies, one pair ignored, and half of the bodies
// slowing to rest, so that Box2D keeps their last overlaps while they sleep.
// With nothing solid on the moving bodies both worlds move them alike.

#include <box2d/box2d.h>

#include <map>
#include <set>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/ConvexDecomposition.h"

using namespace physics_test;

namespace {

constexpr float kMetres = 1 / PhysicsWorld::kUnitsPerMetre;

b2Vec2 metres(Vec2 v) {
    return {v.x * kMetres, v.y * kMetres};
}

struct Logged : Recorder {
    int index = 0;
};

struct Filter final : b2ContactFilter {
    std::set<std::pair<int, int>> ignored;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto ia = static_cast<int>(a->GetUserData().pointer),
                   ib = static_cast<int>(b->GetUserData().pointer);
        return !ignored.contains({std::min(ia, ib), std::max(ia, ib)}) &&
               b2ContactFilter::ShouldCollide(a, b);
    }
};

class TriggerAgreementTest : public PhysicsTest {
protected:
    // Pairs (lower index, higher index) that heard a trigger stay in the last step.
    std::set<std::pair<int, int>> oursTouching() {
        std::set<std::pair<int, int>> out;
        for (Logged* log : logs) {
            for (Collider2D* other : log->stays) {
                const int o = indexOf.at(other);
                out.insert({std::min(log->index, o), std::max(log->index, o)});
            }
            log->stays.clear();
        }
        return out;
    }
    std::set<std::pair<int, int>> rawTouching() {
        std::set<std::pair<int, int>> out;
        for (b2Contact* c = raw.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            const auto a = static_cast<int>(c->GetFixtureA()->GetUserData().pointer);
            const auto b = static_cast<int>(c->GetFixtureB()->GetUserData().pointer);
            out.insert({std::min(a, b), std::max(a, b)});
        }
        return out;
    }

    void addPieces(b2Body* to, const std::vector<Vec2>& outline, Vec2 offset, bool sensor,
                   int index) {
        for (const auto& piece : decomposeConvex(outline)) {
            b2Vec2 v[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < piece.size(); ++i) v[i] = metres(piece[i] + offset);
            b2PolygonShape shape;
            shape.Set(v, static_cast<int32>(piece.size()));
            b2FixtureDef def;
            def.shape = &shape;
            def.density = 1;
            def.isSensor = sensor;
            def.userData.pointer = static_cast<std::uintptr_t>(index);
            to->CreateFixture(&def);
        }
    }

    Collider2D& trigger(Vec2 at, Vec2 velocity, float spin, float drag, bool kinematic, int index) {
        const std::vector<Vec2> outline = starOutline(60, 25, 5 + index % 3);
        auto& c = body<PolygonCollider2D>(
            at,
            {.bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic,
             .gravityScale = 0,
             .drag = drag,
             .angularDrag = drag},
            outline);
        c.setTrigger(true);
        rigidbodyOf(c).setVelocity(velocity);
        rigidbodyOf(c).setAngularVelocity(spin);
        b2BodyDef def;
        def.type = kinematic ? b2_kinematicBody : b2_dynamicBody;
        def.position = metres(at);
        def.linearVelocity = metres(velocity);
        def.angularVelocity = spin * kDeg2Rad;
        def.linearDamping = drag;
        def.angularDamping = drag;
        addPieces(raw.CreateBody(&def), outline, {}, true, index);
        return c;
    }

    Collider2D& wall(Vec2 at, Vec2 size, int index) {
        auto& c = fixed<BoxCollider2D>(at, size);
        const Vec2 h = size * 0.5f;
        addPieces(ground, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, at, false, index);
        return c;
    }

    void track(Collider2D& c, int index) {
        indexOf[&c] = index;
        Logged& log = c.gameObject().addComponent<Logged>();
        log.index = index;
        logs.push_back(&log);
    }

    b2World raw{b2Vec2(0, 0)};
    b2Body* ground = raw.CreateBody(std::make_unique<b2BodyDef>().get());
    Filter filter;
    std::map<const Collider2D*, int> indexOf;
    std::vector<Logged*> logs;
};

}  // namespace

TEST_F(TriggerAgreementTest, OverlapsAgreeWithBox2DSensorsStepByStep) {
    raw.SetContactFilter(&filter);
    Random::seed(7);
    std::vector<Collider2D*> colliders;
    int index = 0;
    for (; index < 14; ++index) {
        const Vec2 at{Random::range(-400.0f, 400.0f), Random::range(-250.0f, 250.0f)};
        const float heading = Random::range(0.0f, 2 * kPi), speed = Random::range(50.0f, 250.0f);
        const Vec2 velocity{speed * std::cos(heading), speed * std::sin(heading)};
        // Every other body slows to rest within a few seconds and falls asleep.
        Collider2D& c = trigger(at, velocity, Random::range(-120.0f, 120.0f), index % 2 ? 2.5f : 0,
                                false, index);
        track(c, index);
        colliders.push_back(&c);
    }
    // Two kinematic bodies that pass through each other and through a wall: no
    // overlap between them or with the wall, only with the dynamic ones.
    for (float side : {-1.0f, 1.0f}) {
        Collider2D& c = trigger({side * 500, 150}, {-side * 150, 0}, 30, 0, true, index);
        track(c, index++);
    }
    for (Vec2 at : {Vec2{0, 0}, Vec2{-300, 150}}) {
        Collider2D& c = wall(at, {160, 40}, index);
        track(c, index++);
    }
    Physics2D::ignoreCollision(*colliders[0], *colliders[1]);
    filter.ignored.insert({0, 1});

    int overlapsSeen = 0, restingOverlaps = 0, kinematicOverlaps = 0;
    for (int step = 0; step < 400; ++step) {
        steps(1);
        raw.Step(0.02f, 8, 3);
        const auto ours = oursTouching(), box2d = rawTouching();
        ASSERT_EQ(ours, box2d) << "step " << step;
        overlapsSeen += static_cast<int>(ours.size());
        for (auto [a, b] : ours) {
            kinematicOverlaps += (a >= 14 && a < 16) || (b >= 14 && b < 16);
            const b2Body* ba = nullptr;
            const b2Body* bb = nullptr;
            for (b2Body* body = raw.GetBodyList(); body; body = body->GetNext())
                for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                    if (static_cast<int>(f->GetUserData().pointer) == a) ba = body;
                    if (static_cast<int>(f->GetUserData().pointer) == b) bb = body;
                }
            restingOverlaps +=
                ba && bb && !ba->IsAwake() && (!bb->IsAwake() || bb->GetType() == b2_staticBody);
        }
    }
    // The run holds what it is meant to test.
    EXPECT_GT(overlapsSeen, 100);
    EXPECT_GT(restingOverlaps, 0);
    EXPECT_GT(kinematicOverlaps, 0);
}
