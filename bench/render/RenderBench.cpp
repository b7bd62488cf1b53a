// Drawing one frame of the play scene offscreen with eight figures in play,
// faces and all, and the pool of parked figures outside the view: at 1280x720
// (plain images) and 3840x2160 ("@2x" images, as large screens load them).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/offscreen/OffscreenBackend.h"
#include "support/PlayBenchScene.h"

namespace {

void BM_DrawPlayScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    PlayBenchScene bench(width, height, std::make_unique<engine::OffscreenBackend>(width, height));
    if (!bench.ok()) {
        state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
        return;
    }
    bench.putInPlay(8);
    // Let the faces open their eyes and the sizes settle.
    for (int i = 0; i < 60; ++i) bench.scene.frame(PlayBenchScene::kFrame);
    const engine::Camera& camera = *engine::Camera::main();
    for (auto _ : state) bench.graphics->draw();
    state.counters["quads"] = static_cast<double>(bench.graphics->frameQuads(camera).size());
    state.counters["pixels"] = static_cast<double>(width) * height;
}

// Only the collecting, culling and sorting of the quads, without rasterising.
void BM_CollectPlayScene(benchmark::State& state) {
    PlayBenchScene bench(1280, 720, std::make_unique<engine::OffscreenBackend>(1280, 720));
    if (!bench.ok()) {
        state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
        return;
    }
    bench.putInPlay(8);
    for (int i = 0; i < 60; ++i) bench.scene.frame(PlayBenchScene::kFrame);
    const engine::Camera& camera = *engine::Camera::main();
    for (auto _ : state) benchmark::DoNotOptimize(bench.graphics->frameQuads(camera));
}

}  // namespace

BENCHMARK(BM_DrawPlayScene)->Args({1280, 720})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectPlayScene)->Unit(benchmark::kMicrosecond);
