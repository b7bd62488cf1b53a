// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the play scene, logic and physics, nothing drawn, with 1 to 4096
// figures in play, moving, its sound effects decoded before (untimed). Every
// two seconds of frames the figures get fresh velocities (untimed), as touches
// and tilts would give them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioService.h"
#include "support/PlayBenchScene.h"

namespace {

constexpr int kFramesPerKick = 120;

constexpr int kWarmUpFrames = 60;
constexpr int kCountedFrames = 30;

// Every sound effect decoded, as its first hearing would: the scene keeps a
// clip once heard, so a steady frame never decodes one, and a first contact
// inside the counted frames would add a whole Ogg decode to them.
void decodeSoundEffects(PlayBenchScene& bench) {
    auto& audio = bench.scene.service<engine::AudioService>();
    for (const auto& file : std::filesystem::directory_iterator(PJ_RESOURCES_DIR "/Sounds/Effects"))
        audio.loadClip("Sounds/Effects/" + file.path().stem().string());
}

// The frame measured, in a function of its own so that callgrind can count
// its instructions alone (bench/callgrind-play-frame.sh).
[[gnu::noinline]] void measuredFrame(PlayBenchScene& bench) {
    bench.scene.frame(PlayBenchScene::kFrame);
}

void BM_PlayFrame(benchmark::State& state) {
    PlayBenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
        return;
    }
    const int figures = static_cast<int>(state.range(0));
    bench.putInPlay(figures);
    decodeSoundEffects(bench);
    // The faces' first clips and the first contacts settle before frames count.
    for (int i = 0; i < kWarmUpFrames; ++i) bench.scene.frame(PlayBenchScene::kFrame);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kFramesPerKick == 0) {
            state.PauseTiming();
            bench.kick();
            state.ResumeTiming();
        }
        measuredFrame(bench);
    }
    state.counters["in_play"] = static_cast<double>(bench.game->roster.size());
    state.counters["objects"] = static_cast<double>(bench.scene.objectCount());
}

}  // namespace

BENCHMARK(BM_PlayFrame)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->Arg(2048)
    ->Arg(4096)
    ->Unit(benchmark::kMicrosecond);
// The same frames every run, for counting instructions (bench/callgrind-play-frame.sh).
BENCHMARK(BM_PlayFrame)
    ->Name("BM_PlayFrameCounted")
    ->Arg(8)
    ->Arg(512)
    ->Arg(2048)
    ->Iterations(kCountedFrames)
    ->Unit(benchmark::kMicrosecond);
