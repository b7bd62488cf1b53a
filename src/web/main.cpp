// SPDX-License-Identifier: GPL-3.0-or-later
// pebblejar in the browser: the app's menu and play scene on the page's canvas,
// with the browser's text, storage, languages, tilt and full screen. The same
// scenes as on the desktop; only the backends beneath them differ.

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppFlow.h"
#include "config/AppConfig.h"
#include "config/LanguageCode.h"
#include "config/Translations.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/MessageCatalog.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/web/WebDeviceActions.h"
#include "engine/web/WebFrameLoop.h"
#include "engine/web/WebInput.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebSettingsStore.h"

namespace {

// Where the page's files are: the packed resources, and the settings file that
// the browser's storage is copied into.
constexpr const char* kResourceRoot = "/Resources";
constexpr const char* kSettingsFolder = "/settings";

// The toy on the page: it lives as long as the page does.
struct WebApp {
    engine::Scene scene;
    std::unique_ptr<engine::WebSettingsStore> settings;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::WebInput> input;
    std::unique_ptr<engine::WebFrameLoop> loop;
    AppFlow* flow = nullptr;
    bool playing = false;
    long frames = 0;

    double frame();
};

double WebApp::frame() {
    // Play has the whole screen, kept awake; the menu gives it back.
    if (const bool play = flow->shown() == AppScene::Play; play != playing) {
        playing = play;
        engine::WebPage::setPlaying(play);
        std::printf("pebblejar: %s\n", play ? "play" : "menu");
    }
    scene.frame(window->frameSeconds());
    if (++frames == 1)
        std::printf("pebblejar: first frame drawn %.0f ms after the page began loading\n",
                    emscripten_get_now());
    settings->keep();
    return scene.idleWait();
}

// Builds the app into the page and starts its frames; false when it cannot run.
bool start(WebApp& app) {
    engine::Resources::setRoot(kResourceRoot);
    app.settings = std::make_unique<engine::WebSettingsStore>(kSettingsFolder);
    engine::Input& input = app.scene.addService<engine::Input>(engine::DeviceType::Handheld);
    app.scene.addService<engine::AudioService>(engine::createMixerAudioBackend());
    engine::DeviceActions::install(std::make_unique<engine::WebDeviceActions>());
    const auto [width, height] = engine::WebPage::size();
    engine::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = width;
    settings.height = height;
    // The page's animation frames pace the loop.
    settings.vsync = false;
    // The art is picked for the screen's pixels (a phone's are several to a CSS pixel).
    const auto [pixelsWide, pixelsHigh] = engine::WebPage::pixelSize();
    engine::Screen::setSize(pixelsWide, pixelsHigh);
    // The page's languages, best first; a parent's choice in the stored settings wins.
    const auto& translations = app.scene.addService<Translations>(engine::defaultCatalogFolder());
    auto& config = app.scene.addService<AppConfig>();
    config.setShippedLanguages(translations.languages());
    config.setDeviceLanguage(chooseLanguage(
        engine::deviceLanguages(engine::WebPage::languageEnvironment()), translations.languages()));
    std::string error;
    app.flow = AppFlow::start(app.scene, AppScene::Menu, error);
    if (!app.flow) {
        std::fprintf(stderr, "pebblejar: cannot start without the art named above%s%s\n",
                     error.empty() ? "" : ": ", error.c_str());
        return false;
    }
    app.flow->setMenuHoldQuits(false);
    app.window = std::make_unique<engine::SdlWindow>(settings);
    app.loop = std::make_unique<engine::WebFrameLoop>([&app] { return app.frame(); });
    app.input = std::make_unique<engine::WebInput>(*app.window, [&app] { app.loop->wake(); });
    input.setSource(app.input.get());
    app.scene.addService<engine::Graphics>(
        app.scene, std::make_unique<engine::SdlRenderBackend>(*app.window, settings.vsync));
    app.window->frameSeconds();
    app.loop->start();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool verbose = argc > 1 && std::string_view(argv[1]) == "--verbose";
    engine::Log::setEcho(true, verbose);
    engine::Random::seed(static_cast<std::uint64_t>(emscripten_get_now() * 1000));
    // The app lives on for the page once main() has returned.
    auto* app = new WebApp;
    try {
        if (start(*app)) return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pebblejar: %s\n", e.what());
    }
    return 1;
}
