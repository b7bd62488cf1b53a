// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a scene of 1,000 objects with one every-frame component each.

#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

namespace {

// Turning by one degree on each update makes every object's transform change each frame, so the
// benchmark never measures a scene at rest.
struct Spinner : engine::Component {
    void update() override {
        engine::Transform& t = transform();
        t.setLocalRotation(t.localRotation() + 1.0f);
    }
};

void BM_SceneFrame(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject& root = scene.createObject("root");
    for (int i = 0; i < state.range(0); ++i)
        scene.createObject("o", &root.transform()).addComponent<Spinner>();
    // The objects' first frame runs untimed, so one-off work done there stays out of the average.
    scene.frame(1.0f / 60.0f);
    for (auto _ : state) scene.frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_SceneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
