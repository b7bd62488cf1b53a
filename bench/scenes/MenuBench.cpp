// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's costs: from nothing to its first frame drawn offscreen (the
// font, the menu's images, the three screens, the main screen's background
// and title pictures decoded and fitted) on a laptop screen and in 4K, and
// one frame of the main screen with its Play button breathing: the
// animators, the layout and the quads handed to the backend.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "scenes/MenuScene.h"

namespace {

using namespace engine;

struct MenuBenchScene {
    MenuBenchScene(int width, int height, std::unique_ptr<RenderBackend> backend) {
        Screen::setSize(width, height);
        Resources::setRoot(PJ_RESOURCES_DIR);
        scene.addService<Input>();
        scene.addService<Graphics>(scene, std::move(backend));
        std::string error;
        ok = buildMenuScene(scene, error).navigation != nullptr;
        if (ok) scene.frame(1.0f / 60);
    }
    Scene scene;
    bool ok = false;
};

void BM_MenuFirstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::optional<MenuBenchScene> menu;
        menu.emplace(width, height, std::make_unique<OffscreenBackend>(width, height));
        const auto t1 = Clock::now();
        if (!menu->ok) {
            state.SkipWithError("no menu art or font under " PJ_RESOURCES_DIR);
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        menu.reset();
    }
}

void BM_MenuFrame(benchmark::State& state) {
    MenuBenchScene menu(3840, 2160, std::make_unique<NullBackend>(3840, 2160));
    if (!menu.ok) {
        state.SkipWithError("no menu art or font under " PJ_RESOURCES_DIR);
        return;
    }
    for (int i = 0; i < 60; ++i) menu.scene.frame(1.0f / 60);  // the intros play out
    for (auto _ : state) menu.scene.frame(1.0f / 60);
}

}  // namespace

BENCHMARK(BM_MenuFirstFrame)
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
