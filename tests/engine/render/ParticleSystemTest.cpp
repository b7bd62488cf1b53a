// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// Steps particle effects through fixed 0.1 s or 0.25 s frames and checks how many particles live,
// when emission stops, what is drawn and when the object goes away. The tests start from one
// shared definition, a 1 s cycle with a burst of 5, then 20 particles a second living 0.5 s each,
// and change single fields where needed. The expected counts and times follow from these numbers,
// so changing one of them means working the tests out again.
ParticleSystemDef puff() {
    return {.duration = 1.0f,
            .rateOverTime = 20,
            .bursts = {{.time = 0, .count = 5}},
            .startLifetime = {0.5f, 0.5f},
            .startSpeed = {10, 30},
            .startSize = {8, 8},
            .sizeOverLifetime = {{{0, 1}, {1, 0.5f}}},
            .alphaOverLifetime = {{{0, 1}, {1, 0}}},
            .texture = Texture::create(4, 4)};
}

}  // namespace

TEST(ParticleSystem, AOneShotEffectPlaysItsCycleAndRemovesItsObjectAfterTheLastParticle) {
    Scene scene;
    GameObject& o = scene.createObject("fog");
    auto& ps = o.addComponent<ParticleSystem>(puff());
    // The effect removes its own object at the end, which leaves o and ps dangling; this handle
    // turns false then and is what may still be asked.
    Ref<GameObject> handle(o);

    scene.frame(0.1f);
    EXPECT_EQ(ps.particleCount(), 5 + 2);  // the burst and 0.1 s of the rate
    for (int i = 0; i < 8; ++i) scene.frame(0.1f);
    EXPECT_TRUE(ps.isEmitting());
    scene.frame(0.1f);  // 1.0 s: the cycle is over
    EXPECT_FALSE(ps.isEmitting());
    // Particles born in the last 0.5 s of the cycle are still alive, so the end of emission is not
    // the end of the effect.
    EXPECT_GT(ps.particleCount(), 0);
    ASSERT_TRUE(handle);

    for (int i = 0; i < 4; ++i) scene.frame(0.1f);
    EXPECT_TRUE(handle) << "particles born at the cycle's end live 0.5 s";
    // 1.5 s: the last possible birth at 1.0 s plus 0.5 s of life.
    scene.frame(0.1f);
    EXPECT_FALSE(handle);
}

TEST(ParticleSystem, ALoopingEffectSwitchedOffPlaysOutItsPresentCycleThenGoes) {
    Scene scene;
    auto def = puff();
    def.looping = true;
    GameObject& o = scene.createObject("pointer");
    auto& ps = o.addComponent<ParticleSystem>(def);
    Ref<GameObject> handle(o);

    for (int i = 0; i < 25; ++i) scene.frame(0.1f);  // 2.5 cycles
    EXPECT_TRUE(ps.isEmitting());
    ps.setLooping(false);
    for (int i = 0; i < 4; ++i) scene.frame(0.1f);  // 2.9 s: still inside the cycle
    EXPECT_TRUE(ps.isEmitting());
    // 20 * 0.5 = 10 are alive in the steady state; the bound of 8 leaves room for births and
    // deaths falling on a frame's edge.
    EXPECT_GE(ps.particleCount(), 8) << "the rate still emits, 20 per second living 0.5 s";
    scene.frame(0.1f);  // 3.0 s: the cycle ends, no new cycle starts
    EXPECT_FALSE(ps.isEmitting());
    // At most 0.6 s, a little over one particle life. The loop stops as soon as the object is
    // gone.
    for (int i = 0; i < 6 && handle; ++i) scene.frame(0.1f);
    EXPECT_FALSE(handle);
}

TEST(ParticleSystem, DrawsTintedFadingQuadsAndFollowsItsStartColour) {
    Scene scene;
    GameObject& o = scene.createObject("fx");
    o.transform().setPosition({10, 20, -0.01f});
    auto def = puff();
    def.bursts = {{.time = 0, .count = 3}};
    def.rateOverTime = 0;
    // Without speed the particles stay at the object, so a quad's centre can be compared with the
    // object's position.
    def.startSpeed = {0, 0};
    auto& ps = o.addComponent<ParticleSystem>(def);
    ps.setStartColor({1, 0.5f, 0, 1});
    scene.frame(0.25f);  // half of the particles' life

    DrawList list;
    ps.collect(list);
    ASSERT_EQ(list.quads().size(), 3u);
    const DrawQuad& q = list.quads()[0];
    EXPECT_FLOAT_EQ(q.color.g, 0.5f);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4);
    // At half life the size curve from 1 to 0.5 stands at 0.75, so the side is 6; the alpha curve
    // from 1 to 0 stands at 0.5.
    EXPECT_NEAR(distance(q.corners[0], q.corners[1]), 8 * 0.75f, 1e-3);
    // Corners 0 and 2 are opposite each other, so their midpoint is the quad's centre.
    EXPECT_NEAR((q.corners[0] + q.corners[2]).x * 0.5f, 10, 1e-3);
    EXPECT_FLOAT_EQ(q.z, -0.01f);
}

TEST(ParticleSystem, AnEffectKeepsTheSceneAwakeWhileAlive) {
    Scene scene;
    auto def = puff();
    // Keeps the object after the last particle, as ps is still asked in the loop below once the
    // effect has ended.
    def.destroyWhenFinished = false;
    auto& ps = scene.createObject("fog").addComponent<ParticleSystem>(def);
    scene.frame(0.1f);
    EXPECT_FALSE(scene.isIdle());
    while (ps.isAlive()) scene.frame(0.1f);
    EXPECT_TRUE(scene.isIdle());
}

// An effect's random stream depends on its own scene only: scenes built the
// same way give the same particles, whatever came before them; two effects of
// one scene differ.
TEST(ParticleSystem, ScenesBuiltTheSameWayGiveTheSameParticles) {
    auto run = [] {
        Scene scene;
        auto& a = scene.createObject("a").addComponent<ParticleSystem>(puff());
        auto& b = scene.createObject("b").addComponent<ParticleSystem>(puff());
        scene.frame(0.1f);
        std::vector<Vec2> corners;
        for (const ParticleSystem* ps : {&a, &b}) {
            DrawList list;
            ps->collect(list);
            for (const DrawQuad& q : list.quads()) corners.push_back(q.corners[0]);
        }
        return corners;
    };
    const std::vector<Vec2> first = run();
    // Two effects with 5 + 2 particles each: the first seven corners belong to a, the rest to b.
    // The size must hold before the ranges below are cut.
    ASSERT_EQ(first.size(), 14u);
    EXPECT_NE(std::vector<Vec2>(first.begin(), first.begin() + 7),
              std::vector<Vec2>(first.begin() + 7, first.end()));
    // The second run comes after a whole earlier scene, so random state carried over between
    // scenes would change its corners.
    EXPECT_EQ(run(), first);
}
