// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the double-size figure atlas and preparing its levels for drawing:
// the largest image the toy loads, a good part of its start on large screens.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

void BM_LoadFigureAtlas(benchmark::State& state) {
    Resources::setRoot(PJ_RESOURCES_DIR);
    const auto bytes = Resources::loadBytes("Images/Atlas/figures@2x");
    if (!bytes) {
        state.SkipWithError("no figure atlas under " PJ_RESOURCES_DIR);
        return;
    }
    for (auto _ : state) {
        auto t = Texture::create(4, 4);
        t->loadImage(*bytes);
        benchmark::DoNotOptimize(t->width());
    }
}

void BM_FigureAtlasLevels(benchmark::State& state) {
    Resources::setRoot(PJ_RESOURCES_DIR);
    const auto bytes = Resources::loadBytes("Images/Atlas/figures@2x");
    if (!bytes) {
        state.SkipWithError("no figure atlas under " PJ_RESOURCES_DIR);
        return;
    }
    auto t = Texture::create(4, 4);
    t->loadImage(*bytes);
    // Pixels set by code stay beside the levels; decoded ones would go with the
    // first apply() and be decoded again by every later one.
    const std::vector<std::uint8_t> pixels = t->pixels();
    t->setPixels(pixels);
    for (auto _ : state) t->apply();
    state.counters["texels"] = static_cast<double>(t->width()) * t->height();
}

}  // namespace

BENCHMARK(BM_LoadFigureAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigureAtlasLevels)->Unit(benchmark::kMillisecond);
