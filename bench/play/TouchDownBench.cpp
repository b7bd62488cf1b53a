// SPDX-License-Identifier: GPL-3.0-or-later
// One touch-down in the first play mode: the hit distance of every figure in
// play, then the touch itself (the touched figure changes shape, the others are
// pushed away). Every other touch lands on the centre of a figure drawn at
// random, the rest on seeded points anywhere on the screen; between two touches (untimed) the
// finger lifts, the mode is set back so that the number of figures stays, the
// figures get fresh velocities (a touch pushes light figures hard, and touches
// come far apart in play) and one frame runs.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/Camera.h"
#include "support/PlayBenchScene.h"

namespace {

void BM_TouchDown(benchmark::State& state) {
    PlayBenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError("no play scene art under " PJ_RESOURCES_DIR);
        return;
    }
    const int figures = static_cast<int>(state.range(0));
    bench.putInPlay(figures);
    PlayController& game = *bench.game;
    const engine::Camera& camera = *engine::Camera::main();
    auto nextTouch = [&, onAFigure = false]() mutable {
        onAFigure = !onAFigure;
        if (onAFigure) {
            const int i = engine::Random::range(0, static_cast<int>(game.roster.size()));
            return camera
                .worldToScreenPoint(
                    game.roster[static_cast<std::size_t>(i)].figure->transform().position())
                .xy();
        }
        return engine::Vec2{
            engine::Random::range(0.0f, static_cast<float>(engine::Screen::width())),
            engine::Random::range(0.0f, static_cast<float>(engine::Screen::height()))};
    };
    using Clock = std::chrono::steady_clock;
    std::size_t onFigure = 0;
    for (auto _ : state) {
        const engine::Vec2 at = nextTouch();
        const auto t0 = Clock::now();
        game.measureHitDistances(at);
        const auto t1 = Clock::now();
        for (const RosterEntry& e : game.roster) onFigure += e.hitDistance == 0;
        const auto t2 = Clock::now();
        game.onFingerDown(at);
        const auto t3 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count());
        game.onFingerUp();
        game.modeCycle.setMode(PlayMode::ChangeFigure);
        bench.kick();
        bench.scene.frame(PlayBenchScene::kFrame);
    }
    state.counters["in_play"] = static_cast<double>(game.roster.size());
    state.counters["on_figure"] =
        benchmark::Counter(static_cast<double>(onFigure), benchmark::Counter::kAvgIterations);
}

}  // namespace

// Each touch is followed by a whole frame: a short timed total keeps the 512 case short.
BENCHMARK(BM_TouchDown)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->UseManualTime()
    ->MinTime(0.1)
    ->Unit(benchmark::kMicrosecond);
