// pebblejar: the toy in a window, or headless for tests, soaks and benchmarks.

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/ExitGesture.h"
#include "app/Gallery.h"
#include "app/InstanceLock.h"
#include "app/Monkey.h"
#include "app/Options.h"
#include "app/PlayInvariants.h"
#include "app/PlayScene.h"
#include "app/QuitSignals.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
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
// When the process began, for the start-up time reported after the first frame.
const auto kStarted = std::chrono::steady_clock::now();

// An autoplay run that has not finished its cycles by then is stuck.
constexpr long kAutoplayFrameLimit = 60L * 60 * 30;
// Ten minutes of game time.
constexpr long kMonkeyFrames = 60L * 60 * 10;
// With --verbose the window loop reports how many frames it ran and presented this often.
constexpr double kFrameReportSeconds = 5;

struct Summary {
    long frames = 0;
    int cycles = 0;
    long brokenRules = 0;
    bool incomplete = false;
    bool interrupted = false;  // by a signal
    std::string monkey;        // the monkey's counts
    bool monkeyFailed = false;
};

void printFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Headless frames are drawn nowhere; a screenshot draws the last one offscreen.
// With autoplay the toy plays itself and the play rules are checked every frame;
// the monkey checks them itself.
Summary runHeadless(engine::Scene& scene, const Options& options, std::uint64_t seed) {
    scene.addService<engine::Graphics>(
        scene, std::make_unique<engine::NullBackend>(options.width, options.height));
    Summary s;
    Autoplay* autoplay = nullptr;
    Monkey* monkey = nullptr;
    if (options.autoplay && Game_General::instance) {
        autoplay =
            &scene.createObject("Autoplay")
                 .addComponent<Autoplay>(*Game_General::instance, options.cycles,
                                         [](const std::string& line) { std::puts(line.c_str()); });
    }
    if (options.monkey && Game_General::instance) {
        monkey = &scene.createObject("Monkey").addComponent<Monkey>(
            *Game_General::instance, MonkeyDef{.seed = seed}, printFailure);
    }
    const long frames = options.frames.value_or(autoplay ? kAutoplayFrameLimit
                                                : monkey ? kMonkeyFrames
                                                         : 600);
    for (; s.frames < frames && !(autoplay && autoplay->done()); ++s.frames) {
        if (QuitSignals::Received()) {
            s.interrupted = true;
            break;
        }
        scene.frame(kHeadlessFrameTime);
        if (monkey) monkey->CheckFrame();
        if (!autoplay || !Game_General::instance) continue;
        for (const std::string& rule : CheckPlayInvariants(*Game_General::instance))
            if (++s.brokenRules <= 10)
                std::fprintf(stderr, "frame %ld: %s\n", s.frames + 1, rule.c_str());
    }
    if (autoplay) {
        s.cycles = autoplay->CyclesCompleted();
        s.incomplete = !autoplay->done() && !s.interrupted;
    }
    if (monkey) {
        s.monkey = monkey->Summary();
        s.monkeyFailed = monkey->Failed();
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
    // The play scene reads touches on a touch screen, the mouse elsewhere.
    input.setDevice(window.hasTouchScreen() ? engine::DeviceType::Handheld
                                            : engine::DeviceType::Desktop);
    auto& graphics = scene.addService<engine::Graphics>(
        scene, std::make_unique<engine::SdlRenderBackend>(window, settings.vsync));
    const ExitGestureCover& exit =
        scene.createObject("ExitGesture").addComponent<ExitGestureCover>();
    Summary s;
    window.frameSeconds();
    double reportFrom = 0;
    long reportFrames = 0;
    std::uint64_t reportPresented = 0;
    while (!window.quitRequested() && !exit.Complete() &&
           (!options.frames || s.frames < *options.frames)) {
        if (QuitSignals::Received()) {
            s.interrupted = true;
            break;
        }
        scene.frame(window.frameSeconds());
        if (++s.frames == 1) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - kStarted);
            engine::Log::debug("first frame drawn " + std::to_string(ms.count()) +
                               " ms after the start");
        }
        // At rest the loop waits for input or the scene's next timer instead of running on.
        window.waitForNextFrame(scene.idleWait());
        if (const double now = scene.clocks().realtime;
            options.verbose && now - reportFrom >= kFrameReportSeconds) {
            char line[128];
            std::snprintf(
                line, sizeof line, "at %.1f s: %ld frames run, %llu presented in %.1f s", now,
                s.frames - reportFrames,
                static_cast<unsigned long long>(graphics.presentedFrames() - reportPresented),
                now - reportFrom);
            engine::Log::debug(line);
            reportFrom = now;
            reportFrames = s.frames;
            reportPresented = graphics.presentedFrames();
        }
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
    QuitSignals::Install();

    try {
        // One toy on the screen at a time; headless runs (tests, soaks) may run side by side.
        std::unique_ptr<InstanceLock> lock;
        if (!options->headless) {
            lock = std::make_unique<InstanceLock>(
                InstanceLock::DefaultPath(engine::Settings::shared().directory()));
            if (lock->HeldElsewhere()) {
                if (lock->HolderPid() > 0)
                    std::fprintf(
                        stderr,
                        "pebblejar: already running (process %ld); only one may run at a time\n",
                        lock->HolderPid());
                else
                    std::fprintf(stderr,
                                 "pebblejar: already running; only one may run at a time\n");
                return 1;
            }
            if (!lock->Held())
                std::fprintf(stderr, "pebblejar: %s; starting anyway\n", lock->Error().c_str());
        }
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
                std::fprintf(stderr,
                             "pebblejar: the figure art or face animation is missing under %s\n",
                             engine::Resources::root().c_str());
                return 1;
            }
        } else if (!BuildGallery(scene)) {
            std::fprintf(stderr, "pebblejar: the figure art is missing under %s\n",
                         engine::Resources::root().c_str());
            return 1;
        }
        const Summary s = options->headless ? runHeadless(scene, *options, seed)
                                            : runWindow(scene, input, *options);
        if (options->headless && options->screenshot &&
            !engine::saveScreenshot(scene, *options->screenshot, options->width, options->height))
            return 1;
        if (options->headless) {
            std::printf("pebblejar: %ld frames, %.2f s of game time, seed %llu, %zu objects",
                        s.frames, scene.clocks().time, static_cast<unsigned long long>(seed),
                        scene.objectCount());
            if (options->autoplay)
                std::printf(", %d of %d cycles, %ld broken play rules", s.cycles, options->cycles,
                            s.brokenRules);
            if (s.interrupted) std::printf(", interrupted");
            std::printf("\n");
            if (!s.monkey.empty()) std::printf("%s\n", s.monkey.c_str());
        }
        if (s.brokenRules > 0 || s.monkeyFailed) return 3;
        if (s.incomplete) {
            std::fprintf(stderr, "pebblejar: %d of %d cycles of the play modes within %ld frames\n",
                         s.cycles, options->cycles, s.frames);
            return 3;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pebblejar: %s\n", e.what());
        return 1;
    }
    return 0;
}
