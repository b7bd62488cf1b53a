// SPDX-License-Identifier: GPL-3.0-or-later
// The UI's costs: setting a caption into a texture (paid when a text or the
// screen's scale changes, e.g. a menu opening in 4K), laying out and
// collecting a menu's quads (every drawn frame) and finding what lies under
// the pointer (every frame the pointer moves or presses).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace {

using namespace engine;

std::shared_ptr<const Font> roundedFont(benchmark::State& state) {
    std::string error;
    auto font = Font::find(kRoundedUiFont, error);
    if (!font) state.SkipWithError(error.c_str());
    return font;
}

// Sets a two-line caption at the pixel size of a 40-unit text on a screen of
// range(0) pixels high (900: the reference phone; 2160: 4K).
void BM_SetCaption(benchmark::State& state) {
    const auto font = roundedFont(state);
    if (!font) return;
    const float pixels = 40.0f * static_cast<float>(state.range(0)) / 900.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            font->render("Rate the app\nОценить приложение",
                         {.pixelSize = pixels, .alignment = TextAlignment::Center}));
}

// A lock screen's worth of UI: a panel, a question and range(0) buttons with
// captions, on a 3840 x 2160 screen.
struct Menu {
    explicit Menu(int buttons, const std::shared_ptr<const Font>& font) {
        Screen::setSize(3840, 2160);
        scene.addService<Input>();
        ui = &scene.addService<UiSystem>(scene);
        ui->setDefaultFont(font);
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>(CanvasDef{.referenceSize = {600, 900}});
        GameObject& panel = scene.createObject("Panel", &canvas.transform());
        panel.addComponent<UiRect>(UiRectDef::stretch());
        panel.addComponent<UiImage>(nullptr, Color{0.2f, 0.4f, 0.8f, 1});
        for (int i = 0; i < buttons; ++i) {
            GameObject& b = scene.createObject("Button", &panel.transform());
            b.addComponent<UiRect>(UiRectDef{
                .position = {static_cast<float>(i % 3 - 1) * 120, static_cast<float>(i / 3) * -120},
                .size = {100, 100}});
            b.addComponent<UiImage>(nullptr, Color{1, 0.6f, 0.1f, 1});
            b.addComponent<Button>();
            GameObject& caption = scene.createObject("Caption", &b.transform());
            caption.addComponent<UiRect>(UiRectDef::stretch());
            caption.addComponent<UiText>(UiTextDef{.text = std::to_string(i + 1), .fontSize = 50});
        }
    }
    Scene scene;
    UiSystem* ui = nullptr;
};

void BM_CollectMenu(benchmark::State& state) {
    const auto font = roundedFont(state);
    if (!font) return;
    Menu menu(static_cast<int>(state.range(0)), font);
    std::vector<ScreenQuad> quads;
    menu.ui->collectOverlay(quads, 3840, 2160);  // the captions are set once, here
    for (auto _ : state) {
        quads.clear();
        menu.ui->collectOverlay(quads, 3840, 2160);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}

void BM_HandlerUnderPointer(benchmark::State& state) {
    const auto font = roundedFont(state);
    if (!font) return;
    Menu menu(static_cast<int>(state.range(0)), font);
    for (auto _ : state) benchmark::DoNotOptimize(menu.ui->handlerAt({1920, 1080}));
}

}  // namespace

BENCHMARK(BM_SetCaption)->Arg(900)->Arg(2160)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectMenu)->Arg(9)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandlerUnderPointer)->Arg(9)->Arg(64)->Unit(benchmark::kMicrosecond);
