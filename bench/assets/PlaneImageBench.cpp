// SPDX-License-Identifier: GPL-3.0-or-later
// A menu background on a plane: loading it (read, decode, levels), now the
// largest image the toy loads, and drawing a frame of it offscreen at 720p.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "assets/PlaneImage.h"
#include "assets/TextureService.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/offscreen/OffscreenBackend.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

// A scene whose camera sees the whole 3840 x 2160 background at a third of its size.
struct BackgroundScene {
    Scene scene;
    PlaneImage* plane = nullptr;

    BackgroundScene() {
        scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(kWidth, kHeight));
        scene.addService<TextureService>(scene);
        auto& camera = scene.createObject("Main Camera").addComponent<Camera>();
        camera.transform().setPosition({0, 0, -10});
        camera.setOrthographicSize(kHeight / 2.0f);
        GameObject& o = scene.createObject("Background");
        o.transform().setPosition({0, 0, 10});
        o.addComponent<MeshRenderer>();
        plane = &o.addComponent<PlaneImage>();
        plane->localized = false;
        plane->imageName = "menu_bg_1";
        plane->extraScale = {1 / 3.0f, 1 / 3.0f};
    }
};

bool haveResources(benchmark::State& state) {
    Resources::setRoot(PJ_RESOURCES_DIR);
    if (std::filesystem::exists(std::filesystem::path(PJ_RESOURCES_DIR) / "Images/menu_bg_1.jpg"))
        return true;
    state.SkipWithError("no menu background under " PJ_RESOURCES_DIR);
    return false;
}

void BM_LoadMenuBackground(benchmark::State& state) {
    if (!haveResources(state)) return;
    for (auto _ : state) {
        BackgroundScene s;
        benchmark::DoNotOptimize(s.plane->shownTexture());
    }
}

void BM_DrawMenuBackground(benchmark::State& state) {
    if (!haveResources(state)) return;
    BackgroundScene s;
    s.scene.frame(1.0f / 60);
    for (auto _ : state) s.scene.frame(1.0f / 60);
}

}  // namespace

BENCHMARK(BM_LoadMenuBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMenuBackground)->Unit(benchmark::kMillisecond);
