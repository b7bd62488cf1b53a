// Drawing one frame offscreen: eight figures of four atlas sprites each, with
// the generated art, at play sizes and turned, on a 1280x720 surface (plain
// atlas) and a 3840x2160 one (the double-size atlas that large screens load).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "assets/SpriteTexturesController.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "looks/ItemColorTable.h"
#include "looks/ItemSprites.h"

namespace {

using namespace engine;

void BM_DrawFigures(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Resources::setRoot(PJ_RESOURCES_DIR);
    SpriteTexturesController::ResetState();
    Scene scene;
    Graphics& graphics =
        scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(width, height));
    auto& camera = scene.createObject("Main Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 0, -10});
    camera.setOrthographicSize(384);
    const auto art = FigureArt::Load();
    if (!art) {
        state.SkipWithError("no figure art under " PJ_RESOURCES_DIR);
        return;
    }

    const float sizes[8] = {0.5f, 0.35f, 0.35f, 0.25f, 0.25f, 0.18f, 0.18f, 0.18f};
    for (int i = 0; i < 8; ++i) {
        const FIGURE_TYPE type = kFigureTypes[static_cast<std::size_t>(i) % kFigureTypes.size()];
        GameObject& figure = scene.createObject("figure");
        const float angle = static_cast<float>(i) * 0.8f, far = i > 0 ? 1.0f : 0.0f;
        figure.transform().setPosition({std::cos(angle) * 420 * far, std::sin(angle) * 240 * far,
                                        -0.001f * static_cast<float>(i)});
        figure.transform().setLocalRotation(static_cast<float>(i) * 23);
        figure.transform().setLocalScale({sizes[i], sizes[i], 1});
        ItemColorController& looks = BuildItemSprites(
            figure, type, *art,
            ItemColorTable::Load(FigureArtName(type)).value_or(std::vector<ItemColorStruct>{}));
        looks.CurrentColor(i);
        if (i % 3) {
            looks.patternSprite->setTexture(
                ItemColorController::PatternTextureName(static_cast<std::int32_t>(type), i % 3));
            looks.ShowPatternImmediately(i % 3);
        }
    }
    scene.frame(0);  // the first frame swaps the placeholders for the atlas
    for (auto _ : state) graphics.draw();
    state.counters["pixels"] = static_cast<double>(width) * height;
    SpriteTexturesController::ResetState();
}

}  // namespace

BENCHMARK(BM_DrawFigures)->Args({1280, 720})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
