// SPDX-License-Identifier: GPL-3.0-or-later
// One fixed step of n figure-sized bodies (a 250-unit star with a solid and a
// trigger outline, as figures carry) moving in zero gravity inside the four
// walls, through our layer and as a raw Box2D world of the same bodies.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "common/View.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "play/Walls.h"

using namespace engine;

namespace {

// Layouts are in units while the raw Box2D world works in metres, so RawField multiplies every
// length and speed by this.
constexpr float kMetresPerUnit = 1 / PhysicsWorld::kUnitsPerMetre;
constexpr float kFigureScale = 0.5f;  // a 500-unit outline drawn at half size
constexpr float kAspect = 16.0f / 9.0f;

// Ten corners 36 degrees apart, counter-clockwise from straight up, alternate between radius 250
// and 100. The outline is therefore concave, and RawField must split it before Box2D can take it.
std::vector<Vec2> star() {
    std::vector<Vec2> out;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? 250.0f : 100.0f;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// Position and velocity are in units and spin is in degrees per second; RawField converts all
// three.
struct Start {
    Vec2 position, velocity;
    float spin;
};

// A field of a third figures, a grid of starting places, seeded velocities.
struct Layout {
    float width, height;
    std::vector<Start> starts;

    Layout(int n, unsigned seed) {
        // Each figure counts as a 300 x 300 square and the field gets three times their total
        // area. For n = 8 that is 2,160,000 square units, giving a height of about 1102 and a
        // width of about 1960. The floor of 768 matters only for three figures or fewer.
        height = std::max(768.0f, std::sqrt(static_cast<float>(n) * 300 * 300 * 3 / kAspect));
        width = height * kAspect;
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) * kAspect)));
        const int rows = (n + columns - 1) / columns;
        // Seeding just before the draws makes a layout depend on n and seed alone. Changing the
        // order of the draws below would change every layout.
        Random::seed(seed);
        for (int i = 0; i < n; ++i) {
            const float x =
                (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns) - 0.5f;
            const float y =
                (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows) - 0.5f;
            const float speed = Random::range(300.0f, 800.0f),
                        heading = Random::range(0.0f, 2 * kPi);
            // Taking 300 off each side keeps every centre at least 150 units from the walls, more
            // than the 125-unit reach of a half-size star at any angle.
            starts.push_back({{x * (width - 300), y * (height - 300)},
                              {speed * std::cos(heading), speed * std::sin(heading)},
                              Random::range(-180.0f, 180.0f)});
        }
    }
};

struct OurField {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    PhysicsWorld* world = nullptr;

    // The walls and figures are built through the scene, which owns them all; world only points at
    // the service the timed loop steps.
    explicit OurField(const Layout& layout) {
        world = &scene->addService<PhysicsWorld>(PhysicsWorldDef{.gravity = {0, 0}});
        scene->addService<View>();
        Camera& camera = scene->createObject("Main Camera").addComponent<Camera>();
        camera.setOrthographicSize(layout.height / 2);
        camera.setAspect(kAspect);
        Walls& border = scene->createObject("Border").addComponent<Walls>();
        // Looping over the addresses of the four pointers lets the assignment fill the border's
        // own fields, all before the first frame runs.
        for (BoxCollider2D** wall : {&border.up, &border.down, &border.left, &border.right})
            *wall = &scene->createObject("wall", &border.transform()).addComponent<BoxCollider2D>();
        // Walls placed and built first, as in the play scene: Box2D's tree stays worse
        // when large static fixtures arrive after the moving ones.
        scene->frame(0.02f);

        const std::vector<Vec2> outline = star();
        for (const Start& s : layout.starts) {
            GameObject& figure = scene->createObject("figure");
            figure.transform().setPosition(Vec3{s.position});
            Rigidbody2D& rb = figure.addComponent<Rigidbody2D>(
                Rigidbody2DDef{.mass = 0.98f,
                               .gravityScale = 0,
                               .drag = 0,
                               .angularDrag = 0,
                               .sharedMaterial = {.friction = 0.2f, .bounciness = 1}});
            for (bool trigger : {false, true}) {
                GameObject& part =
                    scene->createObject(trigger ? "trigger" : "solid", &figure.transform());
                part.transform().setLocalScale({kFigureScale, kFigureScale, 0});
                part.addComponent<PolygonCollider2D>(outline).setTrigger(trigger);
            }
            rb.setVelocity(s.velocity);
            rb.setAngularVelocity(s.spin);
        }
        // The figures' first frame belongs to the untimed setup, not to the measured steps.
        scene->frame(0.02f);
    }
};

struct RawField {
    b2World world{b2Vec2(0, 0)};

    explicit RawField(const Layout& layout) {
        // A default body definition is static, so the ground and its four walls never move.
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        const float w = layout.width * kMetresPerUnit, h = layout.height * kMetresPerUnit,
                    t = 100 * kMetresPerUnit;
        // Centres lie half a thickness outside the field, so the inner faces fall exactly on its
        // edges: at a height of 768 units the top wall's centre is at 384 + 50 = 434.
        const b2Vec2 centres[] = {
            {0, h / 2 + t / 2}, {0, -h / 2 - t / 2}, {-w / 2 - t / 2, 0}, {w / 2 + t / 2, 0}};
        const b2Vec2 halves[] = {{w / 2, t / 2}, {w / 2, t / 2}, {t / 2, h / 2}, {t / 2, h / 2}};
        for (int i = 0; i < 4; ++i) {
            b2PolygonShape box;
            box.SetAsBox(halves[i].x, halves[i].y, centres[i], 0);
            b2FixtureDef wall;
            wall.shape = &box;
            wall.friction = 0.4f;
            // Box2D treats contacts slower than this threshold as inelastic. One unit per second,
            // far below its default, lets slow contacts bounce too.
            wall.restitutionThreshold = kMetresPerUnit;
            ground->CreateFixture(&wall);
        }

        // All the stars are alike, so one decomposition serves every body.
        const auto pieces = decomposeConvex(star());
        for (const Start& s : layout.starts) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(s.position.x * kMetresPerUnit, s.position.y * kMetresPerUnit);
            def.linearVelocity.Set(s.velocity.x * kMetresPerUnit, s.velocity.y * kMetresPerUnit);
            def.angularVelocity = s.spin * kDeg2Rad;
            def.angularDamping = 0;
            b2Body* body = world.CreateBody(&def);
            for (bool trigger : {false, true})
                for (const auto& piece : pieces) {
                    // A piece must not have more corners than Box2D's limit, or this buffer would
                    // overflow.
                    b2Vec2 v[b2_maxPolygonVertices];
                    for (std::size_t i = 0; i < piece.size(); ++i)
                        v[i].Set(piece[i].x * kFigureScale * kMetresPerUnit,
                                 piece[i].y * kFigureScale * kMetresPerUnit);
                    b2PolygonShape shape;
                    shape.Set(v, static_cast<int32>(piece.size()));
                    b2FixtureDef fixture;
                    fixture.shape = &shape;
                    // Sensors have density too, so they count in the computed mass; the scaling
                    // below brings the total back to 0.98.
                    fixture.density = 1;
                    fixture.friction = 0.2f;
                    fixture.restitution = 1;
                    fixture.restitutionThreshold = kMetresPerUnit;
                    fixture.isSensor = trigger;
                    body->CreateFixture(&fixture);
                }
            // The same mass as ours, spread as the shapes spread it.
            b2MassData mass;
            body->GetMassData(&mass);
            // Box2D gives and takes inertia about the body's origin. It is moved to the centre of
            // mass, scaled with the mass, then moved back using the new mass. The old mass is
            // needed until that is done, so it is overwritten last.
            const float r2 = b2Dot(mass.center, mass.center);
            const float k = 0.98f / mass.mass;
            mass.I = (mass.I - mass.mass * r2) * k + 0.98f * r2;
            mass.mass = 0.98f;
            body->SetMassData(&mass);
        }
    }

    void step() { world.Step(0.02f, 8, 3); }
};

// One fixed step of our world and of the raw world, in turn, in the same run:
// the cost of each and our/raw. Crowds of moving bodies drift apart quickly, so
// both worlds restart together from a new seeded layout every few seconds of
// simulated time; the layouts' setup is not timed.
void BM_FixedStep(benchmark::State& state) {
    constexpr int kStepsPerLayout = 250;
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<OurField> ours;
    std::unique_ptr<RawField> raw;
    unsigned seed = 0;
    int stepsLeft = 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, rawTime{};
    for (auto _ : state) {
        // Zero at the start makes the first iteration build a layout. That iteration also steps,
        // hence the 249 left afterwards: 250 steps, or 5 simulated seconds, per layout.
        if (stepsLeft-- == 0) {
            state.PauseTiming();
            const Layout layout(n, ++seed);
            // Assignment alone would build the new scene while the old one was still alive.
            ours.reset();
            ours = std::make_unique<OurField>(layout);
            raw = std::make_unique<RawField>(layout);
            stepsLeft = kStepsPerLayout - 1;
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        // The world is stepped directly, so the scene's other per-frame work is not in the
        // comparison.
        ours->world->fixedStep(0.02f);
        const auto t1 = Clock::now();
        raw->step();
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        rawTime += t2 - t1;
    }
    const double steps = static_cast<double>(state.iterations());
    const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / steps;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / steps;
    state.counters["ours_us"] = oursUs;
    state.counters["raw_us"] = rawUs;
    // Above 1 our layer costs more than raw Box2D: 30 against 24 microseconds gives 1.25.
    state.counters["ratio"] = oursUs / rawUs;
    state.counters["layouts"] = seed;
}

}  // namespace

// The library's own time per iteration covers both worlds' steps together; only the counters tell
// them apart.
BENCHMARK(BM_FixedStep)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond)->MinTime(3);
