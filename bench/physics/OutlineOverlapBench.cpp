// SPDX-License-Identifier: GPL-3.0-or-later
// The exact outline overlap test of two 64-corner outlines, as run when a figure
// is placed among others.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "play/OutlineOverlap.h"

using namespace engine;

namespace {

std::vector<Vec2> flower64() {
    std::vector<Vec2> out;
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 64;
        const float r = 250 * (0.8f + 0.2f * std::cos(6 * t));
        out.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return out;
}

// range(0): the distance between the outlines (125-unit petals): 600 apart, so every
// corner and edge is tested; 240 with the facing petals just crossing; 0 at once.
void BM_CheckIntersection(benchmark::State& state) {
    Scene scene;
    scene.addService<PhysicsWorld>();
    auto outline = [&](float x) -> PolygonCollider2D& {
        GameObject& o = scene.createObject("outline");
        o.transform().setPosition({x, 0, 0});
        o.transform().setLocalScale({0.5f, 0.5f, 1});
        PolygonCollider2D& c = o.addComponent<PolygonCollider2D>(flower64());
        c.setTrigger(true);
        return c;
    };
    PolygonCollider2D& a = outline(0);
    PolygonCollider2D& b = outline(static_cast<float>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(OutlineOverlap::overlaps(a, b));
}

}  // namespace

BENCHMARK(BM_CheckIntersection)->Arg(600)->Arg(240)->Arg(0);
