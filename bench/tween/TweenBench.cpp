// SPDX-License-Identifier: GPL-3.0-or-later
// One frame step of 10,000 running tweens: value tweens calling back, and moves.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace engine;

// Measures what one frame of a TweenSystem costs while many tweens run, once with tweens that call
// back with a value and once with tweens that move objects. Both benchmarks fill a fresh scene,
// run one step untimed, then time only repeated steps.
constexpr float kFrame = 1.0f / 60.0f;

// Long tweens, so none ends while the benchmark runs.
const TweenParams kLong{.time = 1e6f, .ease = Ease::EaseOutQuint};

void step(TweenSystem& tweens) {
    tweens.beginFrame();
    tweens.lateUpdate(kFrame, kFrame);
}

void BM_ValueTweens(benchmark::State& state) {
    Scene scene;
    TweenSystem& tweens = scene.addService<TweenSystem>();
    const auto n = static_cast<std::size_t>(state.range(0));
    // Sized in full before the callbacks take references to it; each then writes only its own
    // slot.
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        GameObject& o = scene.createObject("o");
        tweens.valueTo(o, 0.0f, 1.0f, kLong, [&out, i](float v) { out[i] = v; });
    }
    // This step runs before timing, so whatever the tweens do only once at their start stays out
    // of the figures.
    step(tweens);
    for (auto _ : state) {
        step(tweens);
        benchmark::DoNotOptimize(out.data());
    }
    // Counted per tween: 500 iterations over 10,000 tweens are 5,000,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MoveTweens(benchmark::State& state) {
    Scene scene;
    TweenSystem& tweens = scene.addService<TweenSystem>();
    GameObject& root = scene.createObject("root");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = scene.createObject("o", &root.transform());
        tweens.moveTo(o, AxisValues{.x = 100, .y = 50}, Space::Local, kLong);
    }
    step(tweens);
    for (auto _ : state) step(tweens);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
