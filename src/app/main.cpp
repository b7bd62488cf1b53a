// pebblejar: the toy in a window, or headless for tests, soaks and benchmarks.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "app/Autoplay.h"
#include "app/Gallery.h"
#include "app/Options.h"
#include "app/PlayInvariants.h"
#include "app/PlayScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/Screenshot.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlDeviceActions.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "play/Game_General.h"

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// An autoplay run that has not finished its cycles by then is stuck.
constexpr long kAutoplayFrameLimit = 60L * 60 * 30;

struct Summary {
    long frames = 0;
    int cycles = 0;
    long brokenRules = 0;
    bool incomplete = false;
};

// Headless frames are drawn nowhere; a screenshot draws the last one offscreen.
// With autoplay the toy plays itself and the play rules are checked every frame.
Summary runHeadless(engine::Scene& scene, const Options& options) {
    scene.addService<engine::Graphics>(
        scene, std::make_unique<engine::NullBackend>(options.width, options.height));
    Summary s;
    Autoplay* autoplay = nullptr;
    if (options.autoplay && Game_General::instance) {
        autoplay = &scene.createObject("Autoplay").addComponent<Autoplay>(
            *Game_General::instance, options.cycles, [](const std::string& line) { std::puts(line.c_str()); });
    }
    const long frames = options.frames.value_or(autoplay ? kAutoplayFrameLimit : 600);
    for (; s.frames < frames && !(autoplay && autoplay->done()); ++s.frames) {
        scene.frame(kHeadlessFrameTime);
        if (!autoplay || !Game_General::instance) continue;
        for (const std::string& rule : CheckPlayInvariants(*Game_General::instance))
            if (++s.brokenRules <= 10) std::fprintf(stderr, "frame %ld: %s\n", s.frames + 1, rule.c_str());
    }
    if (autoplay) {
        s.cycles = autoplay->CyclesCompleted();
        s.incomplete = !autoplay->done();
    }
    return s;
}

Summary runWindow(engine::Scene& scene, engine::Input& input, const Options& options) {
    engine::WindowSettings settings;
    settings.fullscreen = !options.windowed;
    settings.width = options.width;
    settings.height = options.height;
    engine::SdlWindow window(settings);
    input.setSource(&window);
    auto& graphics = scene.addService<engine::Graphics>(
        scene, std::make_unique<engine::SdlRenderBackend>(window, settings.vsync));
    Summary s;
    window.frameSeconds();
    while (!window.quitRequested() && (!options.frames || s.frames < *options.frames)) {
        scene.frame(window.frameSeconds());
        ++s.frames;
    }
    input.setSource(nullptr);
    const int width = graphics.backend().width(), height = graphics.backend().height();
    if (options.screenshot) engine::saveScreenshot(scene, *options.screenshot, width, height);
    // The window closes with this function; the scene outlives it.
    graphics.setBackend(std::make_unique<engine::NullBackend>(width, height));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "pebblejar: %s\n\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    engine::Log::setEcho(true, options->verbose);
    const std::uint64_t seed =
        options->seedGiven ? options->seed
                           : static_cast<std::uint64_t>(
                                 std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::seed(seed);

    if (options->dataDir) engine::Settings::open(*options->dataDir);

    try {
        engine::Scene scene;
        engine::Input& input = scene.addService<engine::Input>();
        // Headless runs are silent and touch no device; their clocks still run.
        if (options->headless) {
            scene.addService<engine::AudioService>();
        } else {
            scene.addService<engine::AudioService>(engine::createMixerAudioBackend());
            engine::DeviceActions::install(std::make_unique<engine::SdlDeviceActions>());
        }
        // The screen has its size before the scene is built (textures are chosen by it).
        if (options->headless) engine::Screen::setSize(options->width, options->height);
        if (options->faces) {
            if (!BuildFaceGallery(scene)) {
                std::fprintf(stderr, "pebblejar: the figure or face art is missing under %s\n",
                             engine::Resources::root().c_str());
                return 1;
            }
        } else if (!options->gallery) {
            if (!BuildPlayScene(scene)) {
                std::fprintf(stderr, "pebblejar: the figure art or face animation is missing under %s\n",
                             engine::Resources::root().c_str());
                return 1;
            }
        } else if (!BuildGallery(scene)) {
            std::fprintf(stderr, "pebblejar: the figure art is missing under %s\n",
                         engine::Resources::root().c_str());
            return 1;
        }
        const Summary s =
            options->headless ? runHeadless(scene, *options) : runWindow(scene, input, *options);
        if (options->headless && options->screenshot &&
            !engine::saveScreenshot(scene, *options->screenshot, options->width, options->height))
            return 1;
        if (options->headless) {
            std::printf("pebblejar: %ld frames, %.2f s of game time, seed %llu, %zu objects", s.frames,
                        scene.clocks().time, static_cast<unsigned long long>(seed), scene.objectCount());
            if (options->autoplay)
                std::printf(", %d of %d cycles, %ld broken play rules", s.cycles, options->cycles, s.brokenRules);
            std::printf("\n");
        }
        if (s.brokenRules > 0) return 3;
        if (s.incomplete) {
            std::fprintf(stderr, "pebblejar: the play modes stopped cycling\n");
            return 3;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pebblejar: %s\n", e.what());
        return 1;
    }
    return 0;
}
