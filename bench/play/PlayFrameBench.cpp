// One frame of the play scene, logic and physics, nothing drawn, with 1 to 512
// figures in play, moving. Every two seconds of frames the figures get fresh
// velocities (untimed), as touches and tilts would give them.

#include <benchmark/benchmark.h>

#include "support/PlayBenchScene.h"

namespace {

constexpr int kFramesPerKick = 120;

void BM_PlayFrame(benchmark::State& state) {
    PlayBenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
        return;
    }
    const int figures = static_cast<int>(state.range(0));
    bench.putInPlay(figures);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerKick == 0) {
            state.PauseTiming();
            bench.kick();
            state.ResumeTiming();
        }
        bench.scene.frame(PlayBenchScene::kFrame);
    }
    state.counters["in_play"] = static_cast<double>(bench.game->roster.size());
    state.counters["objects"] = static_cast<double>(bench.scene.objectCount());
}

}  // namespace

BENCHMARK(BM_PlayFrame)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
