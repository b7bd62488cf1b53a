// SPDX-License-Identifier: GPL-3.0-or-later
// From nothing to the first drawn frame of the play scene: loading the
// templates, the images and the face animation, building the scene and its
// pool of figures, and drawing the first frame offscreen at 1280x720 (plain
// images) and 1920x1080 ("@2x" images). Taking the scene down again is not timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/render/offscreen/OffscreenBackend.h"
#include "support/PlayBenchScene.h"

namespace {

void BM_FirstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::optional<PlayBenchScene> bench;
        bench.emplace(width, height, std::make_unique<engine::OffscreenBackend>(width, height));
        const auto t1 = Clock::now();
        if (!bench->ok()) {
            state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        bench.reset();
    }
}

}  // namespace

BENCHMARK(BM_FirstFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
