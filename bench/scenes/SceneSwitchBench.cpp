// SPDX-License-Identifier: GPL-3.0-or-later
// The switch between the menu and the play scene, as the app makes it under
// the black cover: the old scene's objects destroyed, the new one built
// (its art already decoded, as after the start's check) and its first frame
// run, at 1280 x 720. Only the switch one way is timed; the way back is not.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/tween/TweenSystem.h"
#include "scenes/MenuControls.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

class SwitchBenchScene {
public:
    SwitchBenchScene() {
        Settings::open(settings_.path());
        Random::seed(1);
        Screen::setSize(1280, 720);
        Resources::setRoot(PJ_RESOURCES_DIR);
        scene.addService<Input>();
        scene.addService<AudioService>();
        scene.addService<TweenSystem>();
        scene.addService<Graphics>(scene, std::make_unique<NullBackend>(1280, 720));
        ok = showMenu() && showPlay() && showMenu();
    }

    // The scene replaced by the menu, and its first frame; false without its art.
    bool showMenu() {
        bool built = false;
        scene.load([&](Scene& s) {
            std::string error;
            const MenuScene menu = buildMenuScene(s, error);
            built = menu.navigation != nullptr;
            if (built) wireMenuControls(menu, {});
        });
        scene.frame(1.0f / 60);
        return built;
    }
    bool showPlay() {
        bool built = false;
        scene.load([&](Scene& s) { built = buildPlayScene(s) != nullptr; });
        scene.frame(1.0f / 60);
        return built;
    }

    Scene scene;
    bool ok = false;

private:
    TempDir settings_;
};

template <bool toPlay>
void BM_SceneSwitch(benchmark::State& state) {
    SwitchBenchScene app;
    if (!app.ok) {
        state.SkipWithError("no art or font under " PJ_RESOURCES_DIR);
        return;
    }
    if (toPlay) app.showPlay();
    for (auto _ : state) {
        (toPlay ? app.showMenu() : app.showPlay());  // the way there, not timed
        const auto t0 = Clock::now();
        (toPlay ? app.showPlay() : app.showMenu());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
}

}  // namespace

BENCHMARK_TEMPLATE(BM_SceneSwitch, true)
    ->Name("BM_SceneSwitch/MenuToPlay")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SceneSwitch, false)
    ->Name("BM_SceneSwitch/PlayToMenu")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
