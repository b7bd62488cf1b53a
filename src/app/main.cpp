// SPDX-License-Identifier: GPL-3.0-or-later
// pebblejar: the toy in a window, or headless for tests, soaks and benchmarks.

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppFlow.h"
#include "app/Autoplay.h"
#include "app/ExitGesture.h"
#include "app/InputScript.h"
#include "app/InstanceLock.h"
#include "app/MenuMonkey.h"
#include "app/Monkey.h"
#include "app/Options.h"
#include "app/QuitSignals.h"
#include "app/ScriptFile.h"
#include "config/AppConfig.h"
#include "config/LanguageCode.h"
#include "config/Translations.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/MessageCatalog.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/Screenshot.h"
#include "engine/sdl/DisplaySession.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/RendererProbe.h"
#include "engine/sdl/SdlDeviceActions.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "play/PlayController.h"
#include "scenes/Gallery.h"
#include "scenes/PlayInvariants.h"
#include "scenes/PlayScene.h"
#include "shell/KeyboardHold.h"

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
    bool screenshotFailed = false;
    std::string monkey;  // the monkey's counts
    bool monkeyFailed = false;
    std::string scriptError;  // the script named an object that is not there
};

void printFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Headless frames are drawn nowhere; a screenshot draws the last one offscreen.
// With autoplay the toy plays itself and the play rules are checked every frame;
// the monkey checks them itself.
// `game`: the play scene's controller for the autoplay and the monkey, which
// play it alone; `flow`: the app's scenes, whose hold in the menu ends the run
// and where the monkey plays at the menu.
Summary runHeadless(engine::Scene& scene, PlayController* game, AppFlow* flow,
                    const Options& options, std::uint64_t seed, InputScript* script) {
    scene.addService<engine::Graphics>(
        scene, std::make_unique<engine::NullBackend>(options.width, options.height));
    Summary s;
    Autoplay* autoplay = nullptr;
    Monkey* monkey = nullptr;
    if (options.autoplay && game) {
        autoplay = &scene.createObject("Autoplay")
                        .addComponent<Autoplay>(*game, options.cycles, [](const std::string& line) {
                            std::puts(line.c_str());
                        });
    }
    if (options.monkey && game) {
        monkey = &scene.createObject("Monkey").addComponent<Monkey>(*game, MonkeyDef{.seed = seed},
                                                                    printFailure);
    }
    MenuMonkey* menuMonkey = nullptr;
    if (options.monkey && flow) {
        engine::GameObject& hands = scene.createObject("MenuMonkey");
        scene.keepAcrossLoads(hands);
        menuMonkey = &hands.addComponent<MenuMonkey>(*flow, seed);
    }
    const long frames = options.frames.value_or(autoplay               ? kAutoplayFrameLimit
                                                : monkey || menuMonkey ? kMonkeyFrames
                                                                       : 600);
    for (; s.frames < frames && !(autoplay && autoplay->done()) && !(flow && flow->quitRequested());
         ++s.frames) {
        if (QuitSignals::received()) {
            s.interrupted = true;
            break;
        }
        if (script &&
            !script->apply(s.frames + 1, scene.service<engine::Input>().next(), s.scriptError))
            break;
        scene.frame(kHeadlessFrameTime);
        if (monkey) monkey->checkFrame();
        if (menuMonkey) menuMonkey->checkFrame();
        if (!autoplay) continue;
        for (const std::string& rule : checkPlayInvariants(*game))
            if (++s.brokenRules <= 10)
                std::fprintf(stderr, "frame %ld: %s\n", s.frames + 1, rule.c_str());
    }
    if (autoplay) {
        s.cycles = autoplay->cyclesCompleted();
        s.incomplete = !autoplay->done() && !s.interrupted;
    }
    if (monkey) {
        s.monkey = monkey->summary();
        s.monkeyFailed = monkey->failed();
    }
    if (menuMonkey) s.monkey = menuMonkey->summary();
    return s;
}

engine::WindowSettings windowSettings(const Options& options) {
    engine::WindowSettings settings;
    settings.fullscreen = !options.windowed;
    settings.width = options.width;
    settings.height = options.height;
    return settings;
}

// `flow`: the app's scenes, whose hold in the menu quits; without it (the
// galleries) the hold quits wherever it is held.
Summary runWindow(engine::Scene& scene, engine::Input& input,
                  const engine::WindowSettings& settings, const Options& options,
                  const AppFlow* flow, engine::SdlDeviceActions& deviceActions,
                  engine::RendererProbe& renderer) {
    engine::SdlWindow window(settings);
    deviceActions.setWindow(&window);
    scene.addService<KeyboardHold>().desktopMayTakeKeys = window.desktopMayTakeKeys();
    input.setSource(&window);
    // The play scene reads touches on a touch screen, the mouse elsewhere.
    input.setDevice(window.hasTouchScreen() ? engine::DeviceType::Handheld
                                            : engine::DeviceType::Desktop);
    auto backend = std::make_unique<engine::SdlRenderBackend>(window, settings.vsync, &renderer);
    engine::Log::debug("renderer: the display's is " +
                       (renderer.found().empty() ? "unknown" : renderer.found()) +
                       "; drawing through " + backend->rendererName());
    auto& graphics = scene.addService<engine::Graphics>(scene, std::move(backend));
    const ExitGestureCover* exit =
        flow ? nullptr : &scene.createObject("ExitGesture").addComponent<ExitGestureCover>();
    auto done = [&] { return flow ? flow->quitRequested() : exit->complete(); };
    Summary s;
    window.frameSeconds();
    bool pointerShown = false;
    double reportFrom = 0;
    long reportFrames = 0;
    std::uint64_t reportPresented = 0;
    while (!window.quitRequested() && !done() && (!options.frames || s.frames < *options.frames)) {
        if (QuitSignals::received()) {
            s.interrupted = true;
            break;
        }
        // Full screen left for a program the toy opened is back before play.
        if (flow && (flow->switching() || flow->shown() == AppScene::Play))
            window.returnToFullscreen();
        // The parents' screens want the pointer that full screen hides from the child.
        const bool menu = flow && flow->shown() == AppScene::Menu;
        if (menu != pointerShown) {
            pointerShown = menu;
            window.setPointerShown(menu);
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
    deviceActions.setWindow(nullptr);
    const int width = graphics.backend().width(), height = graphics.backend().height();
    s.screenshotFailed =
        options.screenshot && !engine::saveScreenshot(scene, *options.screenshot, width, height);
    // The window closes with this function; the scene outlives it.
    graphics.setBackend(std::make_unique<engine::NullBackend>(width, height));
    return s;
}

// Exit codes: 1 the toy could not run, 2 its command line or script is faulty,
// 3 a headless run broke a play rule or did not finish.
constexpr int kCannotRun = 1;
constexpr int kFaultyInput = 2;
constexpr int kPlayFailed = 3;

int refuseCommandLine(const std::string& error) {
    std::fprintf(stderr, "pebblejar: %s; see pebblejar --help\n", error.c_str());
    return kFaultyInput;
}

// Reads and checks the whole script before anything starts; says why on failure.
// On failure says why and sets the exit code: 1 when a quit signal ended the read.
std::optional<InputScript> readScript(const Options& options, int& exitCode) {
    std::string error;
    bool interrupted = false;
    auto script = loadInputScript(
        *options.script, options.device.value_or(engine::DeviceType::Desktop), error, interrupted);
    if (!script) {
        std::fprintf(stderr, "pebblejar: %s\n", error.c_str());
        exitCode = interrupted ? kCannotRun : kFaultyInput;
    }
    return script;
}

std::uint64_t runSeed(const Options& options) {
    return options.seedGiven ? options.seed
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
}

// One toy on the screen at a time; headless runs (tests, soaks) may run side by side.
// Returns nothing when another toy holds the lock.
std::unique_ptr<InstanceLock> lockOutSecondToy(const Options& options) {
    auto lock = std::make_unique<InstanceLock>(InstanceLock::places(options.dataDir));
    if (lock->heldElsewhere()) {
        if (lock->holderPid() > 0)
            std::fprintf(stderr,
                         "pebblejar: already running (process %ld); only one may run at a time\n",
                         lock->holderPid());
        else
            std::fprintf(stderr, "pebblejar: already running; only one may run at a time\n");
        return nullptr;
    }
    if (!lock->held())
        std::fprintf(stderr, "pebblejar: no lock to keep a second toy out (%s); starting anyway\n",
                     lock->error().c_str());
    return lock;
}

// What the run's sound and device actions go to: the real devices in a window;
// headless, nothing is opened and what the run sounds is mixed into a file with --audio-out.
struct Devices {
    engine::RecordingAudioBackend* recording = nullptr;
    engine::SdlDeviceActions* deviceActions = nullptr;
};

std::optional<Devices> installDevices(engine::Scene& scene, const Options& options) {
    Devices devices;
    if (!options.headless) {
        scene.addService<engine::AudioService>(engine::createMixerAudioBackend());
        devices.deviceActions =
            &engine::DeviceActions::install(std::make_unique<engine::SdlDeviceActions>());
        return devices;
    }
    // Nothing is opened headless: what would be is said.
    engine::DeviceActions::install(
        std::make_unique<engine::RecordingDeviceActions>([](const std::string& url) {
            std::printf("pebblejar: opened %s\n", url.c_str());
            std::fflush(stdout);
        }));
    std::unique_ptr<engine::RecordingAudioBackend> recorder;
    if (options.audioOut) {
        std::string error;
        recorder = engine::RecordingAudioBackend::create(*options.audioOut, error);
        if (!recorder) {
            std::fprintf(stderr, "pebblejar: %s\n", error.c_str());
            return std::nullopt;
        }
        devices.recording = recorder.get();
    }
    scene.addService<engine::AudioService>(std::move(recorder));
    return devices;
}

// The screen has its size before the scene is built: the scene loads and
// checks its art before the window opens, in the size the screen picks.
void sizeScreen(const Options& options, const engine::WindowSettings& window) {
    const auto [width, height] = options.headless ? std::pair{options.width, options.height}
                                                  : engine::SdlWindow::expectedSize(window);
    engine::Screen::setSize(width, height);
}

// What the run shows: the galleries, the autoplay and the monkey show one scene
// alone; every other run is the app, with its menu and play scene.
struct Shown {
    PlayController* game = nullptr;  // the play scene played alone
    AppFlow* flow = nullptr;         // the app's scenes
};

std::optional<Shown> buildShown(engine::Scene& scene, const Options& options) {
    const bool galleries = options.faces || options.gallery;
    const bool playsAlone =
        options.headless &&
        (options.autoplay || (options.monkey && startScene(options) == AppScene::Play));
    std::string artError;
    Shown shown;
    shown.game = playsAlone ? buildPlayScene(scene) : nullptr;
    shown.flow =
        galleries || playsAlone ? nullptr : AppFlow::start(scene, startScene(options), artError);
    const bool built = options.faces     ? buildFaceGallery(scene)
                       : options.gallery ? buildGallery(scene)
                       : playsAlone      ? shown.game != nullptr
                                         : shown.flow != nullptr;
    if (built) return shown;
    if (!artError.empty()) std::fprintf(stderr, "pebblejar: %s\n", artError.c_str());
    std::fprintf(stderr, "pebblejar: cannot start without the art named above (under %s)\n",
                 engine::Resources::root().c_str());
    return std::nullopt;
}

void printHeadlessCounts(const engine::Scene& scene, const Options& options, std::uint64_t seed,
                         const Summary& s) {
    std::printf("pebblejar: %ld frames, %.2f s of game time, seed %llu, %zu objects", s.frames,
                scene.clocks().time, static_cast<unsigned long long>(seed), scene.objectCount());
    if (options.autoplay)
        std::printf(", %d of %d cycles, %ld broken play rules", s.cycles, options.cycles,
                    s.brokenRules);
    if (s.interrupted) std::printf(", interrupted");
    std::printf("\n");
    if (!s.monkey.empty()) std::printf("%s\n", s.monkey.c_str());
}

// After the run: says what went wrong, writes what the run leaves behind and
// returns the exit code.
int finishRun(engine::Scene& scene, const Options& options, std::uint64_t seed, const Shown& shown,
              const Devices& devices, const Summary& s) {
    if (shown.flow && shown.flow->failed()) {
        if (!shown.flow->error().empty())
            std::fprintf(stderr, "pebblejar: %s\n", shown.flow->error().c_str());
        std::fprintf(stderr, "pebblejar: cannot go on without the art named above (under %s)\n",
                     engine::Resources::root().c_str());
        return kCannotRun;
    }
    if (!s.scriptError.empty()) {
        std::fprintf(stderr, "pebblejar: %s, %s\n", options.script->c_str(), s.scriptError.c_str());
        return kFaultyInput;
    }
    if (std::string error; devices.recording && !devices.recording->finish(error)) {
        std::fprintf(stderr, "pebblejar: %s\n", error.c_str());
        return kCannotRun;
    }
    if (!options.headless) return s.screenshotFailed ? kCannotRun : 0;
    if (options.screenshot &&
        !engine::saveScreenshot(scene, *options.screenshot, options.width, options.height))
        return kCannotRun;
    printHeadlessCounts(scene, options, seed, s);
    if (s.brokenRules > 0 || s.monkeyFailed) return kPlayFailed;
    if (s.incomplete) {
        std::fprintf(stderr, "pebblejar: %d of %d cycles of the play modes within %ld frames\n",
                     s.cycles, options.cycles, s.frames);
        return kPlayFailed;
    }
    return 0;
}

// Builds the scene, runs it in the window or headless, and returns the exit code.
int run(const Options& options, std::uint64_t seed, InputScript* script) {
    std::unique_ptr<InstanceLock> lock;
    if (!options.headless && !(lock = lockOutSecondToy(options))) return kCannotRun;
    // Asked while the process is still one thread, answered while the art loads.
    std::optional<engine::RendererProbe> renderer;
    if (!options.headless) renderer.emplace();
    engine::Scene scene;
    engine::Input& input = scene.addService<engine::Input>();
    if (options.device) input.setDevice(*options.device);
    const std::optional<Devices> devices = installDevices(scene, options);
    if (!devices) return kCannotRun;
    const engine::WindowSettings window = windowSettings(options);
    sizeScreen(options, window);
    // The device's language is taken at every start; a parent's choice in the settings wins.
    const auto& translations = scene.addService<Translations>(engine::defaultCatalogFolder());
    auto& config = scene.addService<AppConfig>();
    config.setShippedLanguages(translations.languages());
    const std::vector<std::string> asked = engine::deviceLanguages(engine::processEnvironment());
    config.setDeviceLanguage(chooseLanguage(asked, translations.languages()));
    std::string askedList;
    for (const std::string& language : asked)
        askedList += (askedList.empty() ? "" : ":") + language;
    engine::Log::debug("language: " + config.currentLanguage() + " (the device asks for " +
                       (askedList.empty() ? "none" : askedList) + ", a parent chose " +
                       (config.chosenLanguage().empty() ? "none" : config.chosenLanguage()) + ")");
    const std::optional<Shown> shown = buildShown(scene, options);
    if (!shown) return kCannotRun;
    const Summary s = options.headless
                          ? runHeadless(scene, shown->game, shown->flow, options, seed, script)
                          : runWindow(scene, input, window, options, shown->flow,
                                      *devices->deviceActions, *renderer);
    return finishRun(scene, options, seed, *shown, *devices, s);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options = parseOptions(argc, argv, error);
    if (!options) return refuseCommandLine(error);
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    // Before the script is read: a quit signal ends a read that waits on a pipe.
    QuitSignals::install();
    // Before the lock: a toy with nowhere to show itself must not keep a visible one out.
    if (!options->headless && !engine::displayNamed(engine::processEnvironment())) {
        std::fprintf(stderr,
                     "pebblejar: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); use --headless for runs without a screen\n");
        return kCannotRun;
    }
    std::optional<InputScript> script;
    int scriptExit = kFaultyInput;
    if (options->script && !(script = readScript(*options, scriptExit))) return scriptExit;
    engine::Log::setEcho(true, options->verbose);
    const std::uint64_t seed = runSeed(*options);
    engine::Random::seed(seed);
    try {
        if (options->dataDir) engine::Settings::open(*options->dataDir);
        return run(*options, seed, script ? &*script : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pebblejar: %s\n", e.what());
        return kCannotRun;
    }
}
