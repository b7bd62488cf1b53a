// Drawing one frame offscreen: eight figures of four atlas sprites each, at
// play sizes, on a 1280x720 and a 3840x2160 surface (the plain atlas, and the
// double-size one that large screens load).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/AtlasSprite.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"

namespace {

using namespace engine;

// An atlas of four square cells in a row: body (a lit disc), spot (a soft
// blob), border (a ring) and pattern (stripes), all with soft edges.
std::shared_ptr<Texture> figureAtlasImage(int cell) {
    const int w = cell * 4, h = cell;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int kind = x / cell;
            const float u = (static_cast<float>(x % cell) + 0.5f) / static_cast<float>(cell) - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(cell) - 0.5f;
            const float r = std::sqrt(u * u + v * v) / 0.43f;
            const float edge = static_cast<float>(cell) * 0.43f;
            auto soft = [edge](float d) { return std::clamp(0.5f - d * edge, 0.0f, 1.0f); };
            float a = 0;
            if (kind == 0) a = soft(r - 1);
            if (kind == 1) a = std::clamp(1.5f - 2 * r / 0.7f, 0.0f, 1.0f);
            if (kind == 2) a = soft(std::abs(r - 1) - 0.03f);
            if (kind == 3) a = soft(r - 0.9f) * (std::fmod(u + v + 1, 0.2f) < 0.1f ? 1.0f : 0.0f);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    auto t = Texture::create(w, h);
    t->setPixels(px);
    t->setName("figures");
    t->apply();
    return t;
}

void BM_DrawFigures(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Scene scene;
    Graphics& graphics =
        scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(width, height));
    auto& camera = scene.createObject("Main Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 0, -10});
    camera.setOrthographicSize(384);

    const auto atlas = std::make_shared<const TextureAtlas>(
        "figures", 1024.0f, 256.0f,
        std::vector<TextureAtlas::Entry>{{"body", "", 0, 0, 256, 256},
                                         {"spot", "", 256, 0, 256, 256},
                                         {"border", "", 512, 0, 256, 256},
                                         {"pattern", "", 768, 0, 256, 256}});
    const auto material =
        Material::create(kSpriteShader, figureAtlasImage(height > 768 ? 512 : 256));
    const float sizes[8] = {0.5f, 0.35f, 0.35f, 0.25f, 0.25f, 0.18f, 0.18f, 0.18f};
    const Color tints[4] = {
        {1, 0.8f, 0.15f, 1}, {1, 0.95f, 0.6f, 1}, {0.9f, 0.55f, 0, 1}, {1, 0.5f, 0.2f, 1}};
    const char* parts[4] = {"body", "spot", "border", "pattern"};
    for (int i = 0; i < 8; ++i) {
        GameObject& figure = scene.createObject("figure");
        const float angle = static_cast<float>(i) * 0.8f;
        figure.transform().setPosition({std::cos(angle) * 380.0f * (i > 0),
                                        std::sin(angle) * 220.0f * (i > 0),
                                        -0.001f * static_cast<float>(i)});
        figure.transform().setLocalRotation(static_cast<float>(i) * 23);
        for (int p = 0; p < 4; ++p) {
            GameObject& s = scene.createObject(parts[p], &figure.transform());
            s.transform().setLocalPosition({0, 0, -0.00001f * static_cast<float>(p)});
            s.addComponent<AtlasSprite>(AtlasSpriteDef{.atlas = atlas,
                                                       .material = material,
                                                       .textureName = parts[p],
                                                       .size = {744 * sizes[i], 744 * sizes[i]},
                                                       .color = tints[p]});
        }
    }
    graphics.draw();
    for (auto _ : state) graphics.draw();
    state.counters["pixels"] = static_cast<double>(width) * height;
}

}  // namespace

BENCHMARK(BM_DrawFigures)->Args({1280, 720})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
