// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one frame of the play scene offscreen with eight figures in play,
// faces and all, and the pool of parked figures outside the view: at 1280x720
// (plain images) and 3840x2160 ("@2x" images, as large screens load them);
// collecting the quads alone; and a frame found unchanged.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/offscreen/OffscreenBackend.h"
#include "support/PlayBenchScene.h"

namespace {

// The scene at width x height with eight figures in play, its faces' eyes open
// and its sizes settled; none, and the benchmark skipped, when the art is missing.
std::unique_ptr<PlayBenchScene> settledPlayScene(benchmark::State& state, int width, int height) {
    auto bench = std::make_unique<PlayBenchScene>(
        width, height, std::make_unique<engine::OffscreenBackend>(width, height));
    if (!bench->ok()) {
        state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
        return nullptr;
    }
    bench->putInPlay(8);
    for (int i = 0; i < 60; ++i) bench->scene.frame(PlayBenchScene::kFrame);
    return bench;
}

void BM_DrawPlayScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto bench = settledPlayScene(state, width, height);
    if (!bench) return;
    const engine::Camera& camera = *engine::Camera::main();
    // Handed to the backend directly: the drawing hands over a frame only when it changed.
    const auto quads = bench->graphics->frameQuads(camera);
    for (auto _ : state) bench->graphics->backend().render(camera.backgroundColor(), quads);
    state.counters["quads"] = static_cast<double>(quads.size());
    state.counters["pixels"] = static_cast<double>(width) * height;
}

// A frame of a scene at rest: collected, found equal to the one shown, not drawn.
void BM_DrawUnchangedFrame(benchmark::State& state) {
    const auto bench = settledPlayScene(state, 1280, 720);
    if (!bench) return;
    bench->graphics->draw();
    const auto presented = bench->graphics->presentedFrames();
    for (auto _ : state) bench->graphics->draw();
    if (bench->graphics->presentedFrames() != presented)
        state.SkipWithError("an unchanged frame was drawn again");
}

// Only the collecting, culling and sorting of the quads, without rasterising.
void BM_CollectPlayScene(benchmark::State& state) {
    const auto bench = settledPlayScene(state, 1280, 720);
    if (!bench) return;
    const engine::Camera& camera = *engine::Camera::main();
    for (auto _ : state) benchmark::DoNotOptimize(bench->graphics->frameQuads(camera));
}

}  // namespace

BENCHMARK(BM_DrawPlayScene)->Args({1280, 720})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectPlayScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawUnchangedFrame)->Unit(benchmark::kMicrosecond);
