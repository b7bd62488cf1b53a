// SPDX-License-Identifier: GPL-3.0-or-later
// pebblejar in a real window on a virtual X display, driven with real mouse
// and key events, as a family meets it: the main menu with its music; Play
// fades into the field, a click on the figure changes it and sounds the change
// clip, Escape and a burst of keys leave the toy playing; the adult hold brings
// back the menu, where Parents asks the gate's sum: a wrong answer leaves the
// parents' screen shut, the right one opens it; there the music switches off
// (the sound goes quiet and the switch is stored) and "Rate the app" asks the
// desktop once for the app's page in the software centre; the hold in the
// menu quits. Then full screen with --start play on the same display, which
// has no window manager (as in a kiosk session): the picture fills the
// screen, and SIGTERM ends it; with WAYLAND_DISPLAY set beside DISPLAY it takes
// the display for Xwayland's and sends the root window the client message
// that asks the compositor to honour its keyboard grab. Last, under a window
// manager (openbox), full screen from the menu: the gate, Rate (the window
// leaves full screen for the page), Back and Play, and the window fills the
// screen again and Alt+F4 does nothing.
//
// test_e2e_window <pebblejar> <change clip> <folder for screenshots on failure>
// Exits 0 on success, 1 on failure, 77 (skipped) without Xvfb; the part under
// a window manager is skipped, with a line saying so, without openbox.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/ChildProcess.h"
#include "e2e/RecordedSound.h"
#include "e2e/Screenshot.h"
#include "e2e/X11Session.h"
#include "engine/audio/AudioClip.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSkipped = 77;

// Deadlines, not expectations: the app runs under the sanitizers and may
// share the machine with other tests.
constexpr auto kStartDeadline = 60s;
constexpr auto kStepDeadline = 30s;

constexpr int kWindowWidth = 640, kWindowHeight = 480;
constexpr int kScreenWidth = 1024, kScreenHeight = 768;
// The disk driver writes what the mixer opened: 16-bit stereo at 44.1 kHz.
constexpr int kRecordedChannels = 2;
constexpr int kRecordedRate = 44100;

// The black cover fades out in half a second; a shot before then shows the fade.
constexpr auto kFadeSettles = 1s;
constexpr auto kShotInterval = 250ms;
// Drawing is not pixel-exact across frames (smoothing at the figure's edge).
constexpr int kSameColour = 8;
constexpr int kFigureColour = 24;  // a pixel this far from the background belongs to a figure
constexpr int kBlack = 40;         // no channel above this: black
// The change redraws most of the figure; a push (which the comparison follows)
// and the eyes following the pointer change a few per cent of it.
constexpr double kChangedShare = 0.30;
constexpr double kClipCorrelation = 0.9;
constexpr int kRandomKeys = 60;
// The app must keep answering for this long after the keys: longer than any frame.
constexpr auto kSurvivesKeys = 2s;
// The adult hold lasts three seconds of the app's own clock.
constexpr auto kHold = 3500ms;
// Long enough for a menu screen's entrance, so that its buttons stand where they rest.
constexpr auto kScreenSettles = 1200ms;
// Music sounds well above this; silence is at it or below.
constexpr int kQuiet = 8;
constexpr const char* kAppPage = "appstream://com.lumowick.pebblejar";
// The launcher's StartupWMClass.
constexpr const char* kWindowClass = "com.lumowick.pebblejar";

// Where the menu's controls rest, in the units of its 900 x 900 layout square,
// from the screen's centre with y up, as MenuScene.cpp lays them out.
struct MenuPoint {
    float x, y;
};
constexpr MenuPoint kPlay{0, -50};
constexpr MenuPoint kParents{415, -360};  // pinned 40 units from the bottom right corner (4:3)
constexpr MenuPoint kMusicSwitch{0, 225};
constexpr MenuPoint kRate{0, -120};
constexpr MenuPoint kBack{-370, 370};
constexpr MenuPoint kOk{130, 80};
// The gate's key place `n` (0 to 9): two rows of five, as built.
MenuPoint keyPlace(int n) {
    return {static_cast<float>(n % 5 - 2) * 150, -135 + (n < 5 ? 75.0f : -75.0f)};
}
// The gate rests this long after a first wrong answer.
constexpr auto kGatePause = 3500ms;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& what) {
    if (!condition) throw Failure(what);
}

std::string seconds(Clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(d).count());
    return text;
}

std::string colourText(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::uintmax_t fileSize(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
}

// Starts Xvfb on a free display; the server writes the display number to a
// pipe once it accepts clients.
std::string startXvfb(std::optional<ChildProcess>& server, const std::filesystem::path& program,
                      const std::filesystem::path& log) {
    int fds[2];
    require(pipe2(fds, O_CLOEXEC) == 0, "no pipe for Xvfb");
    server.emplace(ChildProcess::Launch{
        .argv = {program.string(), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                 std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
                 "-nolisten", "tcp"},
        .output = log,
        .inheritedFd = fds[1]});
    close(fds[1]);
    std::string number;
    const auto deadline = Clock::now() + kStartDeadline;
    while (Clock::now() < deadline && server->running()) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    require(!number.empty(), "Xvfb did not start:\n" + readText(log));
    return ":" + number;
}

struct Field {
    Rgb background;
    Screenshot::Region figures;
};

// A playing field: the four corners show one background colour that is not
// black, and figures stand out from it.
Field checkField(const Screenshot& shot, const std::string& which) {
    const std::vector<Rgb> corners = shot.corners();
    const Rgb background = corners[0];
    require(colourDistance(background, Rgb{}) > kBlack,
            which + ": the background is black " + colourText(background));
    for (Rgb c : corners)
        require(
            colourDistance(c, background) <= kSameColour,
            which + ": the corners differ: " + colourText(background) + " and " + colourText(c));
    const Screenshot::Region figures = shot.foreground(background, kFigureColour);
    const long minimum = static_cast<long>(shot.width()) * shot.height() / 100;
    require(figures.count >= minimum, which + ": no figure stands out from the background (" +
                                          std::to_string(figures.count) + " pixels)");
    return {background, figures};
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The first figure is drawn in the middle of the view.
void checkFigureInMiddle(const Screenshot& shot, const Field& field, const std::string& which) {
    const int x = field.figures.centreX, y = field.figures.centreY;
    require(std::abs(x - shot.width() / 2) < shot.width() / 4 &&
                std::abs(y - shot.height() / 2) < shot.height() / 4 &&
                colourDistance(shot.at(x, y), field.background) > kFigureColour,
            which + ": the first figure is not in the middle: its centre is at " +
                std::to_string(x) + "," + std::to_string(y) + " of " +
                sizeText(shot.width(), shot.height()));
}

// The share of the figure's pixels that differ between two shots, with the
// figures' centres laid over each other: a figure that was only pushed along
// changes little.
double changedShare(const Screenshot& from, const Field& fromField, const Screenshot& to) {
    const Rgb toBackground = to.corners()[0];
    const Screenshot::Region toFigures = to.foreground(toBackground, kFigureColour);
    const long changed = from.changedFigurePixels(
        fromField.background, to, toBackground, toFigures.centreX - fromField.figures.centreX,
        toFigures.centreY - fromField.figures.centreY, kFigureColour);
    return static_cast<double>(changed) /
           static_cast<double>(std::max(fromField.figures.count, 1L));
}

class WindowTest {
public:
    WindowTest(std::filesystem::path app, std::filesystem::path effects,
               std::filesystem::path artifacts)
        : appPath_(std::move(app)),
          effectsPath_(std::move(effects)),
          artifacts_(std::move(artifacts)) {}

    void run(const std::filesystem::path& xvfb) {
        const std::string display = startXvfb(server_, xvfb, temp_ / "xvfb.log");
        session_ = X11Session::connect(display);
        require(session_ != nullptr,
                "cannot talk to the X display " + display + " (or it lacks XTEST)");
        step("Xvfb on " + display);
        installSoftwareCentre();

        // The voices off: the click's change sound is then the first and only
        // sound, not ducked under the figure's name (the recorded mix checks the names).
        std::filesystem::create_directories(temp_ / "windowed-settings");
        std::ofstream(temp_ / "windowed-settings/settings.json") << R"({"isPlayVoice": 0})";
        startApp(display, "windowed",
                 {"--windowed", "--size", sizeText(kWindowWidth, kWindowHeight), "--verbose"});
        const X11Session::WindowId window = waitForWindow();
        // The window is found by its process id, which SDL sets before the class and icon.
        for (const auto deadline = Clock::now() + kStepDeadline;
             session_->iconSize(window) != std::pair{256, 256};) {
            require(Clock::now() < deadline, "the window shows no 256x256 icon of its own");
            std::this_thread::sleep_for(kShotInterval / 5);
        }
        require(
            session_->windowClass(window) == kWindowClass,
            "the window's class is '" + session_->windowClass(window) + "', not the launcher's");
        step("the window carries the launcher's class and the app's icon");
        waitForLog("scene: menu", 1);
        // Under load the first frame may come seconds after the scene is built.
        waitForLog("first frame drawn", 1);
        // The music fades in and the cover out; on a loaded machine the cover takes longer.
        std::this_thread::sleep_for(kScreenSettles);
        for (const auto deadline = Clock::now() + kStepDeadline;
             colourDistance(shoot(window, "menu").corners()[0], Rgb{}) <= kBlack;) {
            require(Clock::now() < deadline, "the menu is still black");
            std::this_thread::sleep_for(kShotInterval);
        }
        checkSounding("the menu");
        step("the window is up on the main menu, its music playing");

        clickMenu(window, kPlay);
        waitForLog("scene: play", 1);
        const Screenshot before =
            waitForSettledField(window, "before", kWindowWidth, kWindowHeight);
        const Field field = checkField(before, "before the click");
        checkFigureInMiddle(before, field, "before the click");
        const int figureX = field.figures.centreX, figureY = field.figures.centreY;
        step("the field shows a figure on " + colourText(field.background));

        const std::uintmax_t soundBeforeClick =
            fileSize(sound_) / (2 * kRecordedChannels) * (2 * kRecordedChannels);
        session_->click(window, figureX, figureY);
        const Screenshot after = waitForChange(window, before, field);
        checkField(after, "after the click");
        step("the figure changed");

        checkChangeSound(soundBeforeClick);
        step("the change sound played");

        require(session_->tapKey(window, "Escape"), "no key code for Escape");
        tapRandomKeys(window);
        checkStillRunning(window);
        require(logCount("scene: menu") == 1, "the keys left the play scene");
        step("Escape and " + std::to_string(kRandomKeys) + " random keys left it playing");

        holdToLeave(window);
        waitForLog("scene: menu", 2);
        std::this_thread::sleep_for(kScreenSettles);
        requireAppRunning("after the hold brought back the menu");
        step("the adult hold brought back the menu");

        clickMenu(window, kParents);
        const Gate first = readGate(1);
        typeOnGate(window, first, first.answer == 18 ? 17 : first.answer + 1);
        std::this_thread::sleep_for(kGatePause);
        require(logCount("menu: front Parents") == 0, "a wrong answer opened the parents' screen");
        step("a wrong answer to the gate's sum left the parents' screen shut");

        const Gate second = readGate(2);
        typeOnGate(window, second, second.answer);
        waitForLog("menu: front Parents", 1);
        std::this_thread::sleep_for(kScreenSettles);
        step("the right answer opened the parents' screen");

        checkSounding("the parents' screen");
        clickMenu(window, kMusicSwitch);
        waitForFile(temp_ / "windowed-settings/settings.json", "\"isPlayMusic\":0");
        checkQuiet();
        step("music off: stored, and the sound went quiet");

        clickMenu(window, kRate);
        waitForFile(opened_, kAppPage);
        std::this_thread::sleep_for(kScreenSettles);
        require(readText(opened_) == std::string(kAppPage) + "\n",
                "the desktop was asked to open: " + readText(opened_));
        step("Rate the app asked the desktop once for the app's page");

        holdToLeave(window);
        const auto status = app_->waitForExit(Clock::now() + kStepDeadline);
        require(status.has_value(), "the hold in the menu did not quit");
        require(WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
                "the app " + ChildProcess::describe(*status) + " after the hold in the menu");
        step("the hold in the menu quit with 0");

        // Nothing but the toy resizes a window here: it must cover the screen itself. A
        // Wayland display named beside the X one makes the toy take it for Xwayland's.
        startApp(display, "fullscreen", {"--start", "play"}, {"WAYLAND_DISPLAY=wayland-test"});
        const X11Session::WindowId fullscreen = waitForWindow();
        checkCoversScreen();
        step("full screen covers the " + sizeText(kScreenWidth, kScreenHeight) + " screen");
        const auto asked =
            session_->rootMessage("_XWAYLAND_MAY_GRAB_KEYBOARD", Clock::now() + kStepDeadline);
        require(asked && asked->first == 1, "no _XWAYLAND_MAY_GRAB_KEYBOARD came to the root");
        require(asked->window == fullscreen || session_->windowOf(app_->pid()) == asked->window,
                "_XWAYLAND_MAY_GRAB_KEYBOARD came for another window");
        step("taken for Xwayland, it asked the compositor to honour its keyboard grab");
        const Screenshot screen =
            waitForSettledField(session_->root(), "fullscreen", kScreenWidth, kScreenHeight);
        checkFigureInMiddle(screen, checkField(screen, "full screen"), "full screen");
        step("the full-screen picture fills the screen, its figure in the middle");
        endWithSigterm();
        step("SIGTERM ended it with 0");

        underWindowManager(display);
    }

    void reportFailure(const std::string& why) {
        std::printf("FAIL: %s\n", why.c_str());
        std::error_code ec;
        std::filesystem::create_directories(artifacts_, ec);
        for (const auto& [name, shot] : shots_) {
            const auto file = artifacts_ / (name + ".png");
            if (shot.savePng(file)) std::printf("  screenshot: %s\n", file.c_str());
        }
        std::printf("--- app output\n%s---\n", readText(appLog_).c_str());
    }

private:
    void step(const std::string& what) {
        std::printf("ok %s: %s\n", seconds(Clock::now() - started_).c_str(), what.c_str());
        std::fflush(stdout);
    }

    // `name` tells this run's log, sound recording and settings apart.
    void startApp(const std::string& display, const std::string& name,
                  const std::vector<std::string>& options,
                  const std::vector<std::string>& environment = {}) {
        // SDL, X11 and D-Bus keep allocations until exit that we do not own;
        // LeakSanitizer would report them on every run, so leak checks are off
        // for this app run only. Every other sanitizer check stays on.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions =
            std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        sound_ = temp_ / (name + ".raw");
        appLog_ = temp_ / (name + ".log");
        std::vector<std::string> argv = {appPath_.string(), "--seed", "1", "--data-dir",
                                         (temp_ / (name + "-settings")).string()};
        argv.insert(argv.end(), options.begin(), options.end());
        // The user's own folders and session stay untouched: settings, GL's
        // shader cache, and the screen saver SDL would hold off over D-Bus.
        std::vector<std::string> variables = {
            "DISPLAY=" + display,
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=disk",
            "SDL_VIDEO_ALLOW_SCREENSAVER=1",
            "SDL_DISKAUDIOFILE=" + sound_.string(),
            "XDG_CONFIG_HOME=" + (temp_ / "config").string(),
            "XDG_DATA_HOME=" + (temp_ / "data").string(),
            "XDG_CACHE_HOME=" + (temp_ / "cache").string(),
            "PATH=" + (temp_ / "bin").string() + ":" + systemPath(),
            "ASAN_OPTIONS=" + asanOptions};
        variables.insert(variables.end(), environment.begin(), environment.end());
        app_.emplace(
            ChildProcess::Launch{.argv = argv, .environment = variables, .output = appLog_});
    }

    // A software centre of the test's own: an xdg-open on the app's PATH that
    // writes down what it is asked to open (and whether it got the file that
    // SDL's disk audio writes), and a desktop entry in the app's data folder
    // that claims appstream: links. FIFOs beside it and in place of the user's
    // mimeapps.list would hold a plain open of them for ever.
    void installSoftwareCentre() {
        opened_ = temp_ / "opened.txt";
        std::filesystem::create_directories(temp_ / "bin");
        const auto xdgOpen = temp_ / "bin/xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << opened_.string()
                               << "'\nfor f in /proc/$$/fd/*; do case \"$(readlink \"$f\")\" in "
                                  "*.raw) echo 'and the sound file' >> '"
                               << opened_.string() << "';; esac; done\n";
        std::filesystem::permissions(xdgOpen, std::filesystem::perms::owner_all);
        std::filesystem::create_directories(temp_ / "data/applications");
        std::ofstream(temp_ / "data/applications/test-software-centre.desktop")
            << "[Desktop Entry]\nType=Application\nName=Software\nExec=true %u\n"
               "MimeType=x-scheme-handler/appstream;\n";
        std::filesystem::create_directories(temp_ / "config");
        require(mkfifo((temp_ / "data/applications/a-fifo.desktop").c_str(), 0600) == 0 &&
                    mkfifo((temp_ / "config/mimeapps.list").c_str(), 0600) == 0,
                "cannot make the FIFOs");
    }

    static std::string systemPath() {
        const char* path = std::getenv("PATH");
        return path && *path ? path : "/usr/bin:/bin";
    }

    // Clicks the menu control resting at `at`, in the app's window at its present size.
    void clickMenu(X11Session::WindowId window, MenuPoint at) {
        requireAppRunning("before a click on the menu");
        // Looked up anew: SDL may map its window again as it enters full screen.
        if (const auto current = session_->windowOf(app_->pid())) window = *current;
        const auto size = session_->geometry(window);
        require(size.has_value(), "the window went away before a click on the menu");
        const float w = static_cast<float>(size->width), h = static_cast<float>(size->height);
        const float scale = std::min(w, h) / 900;
        session_->click(window, static_cast<int>(w / 2 + at.x * scale),
                        static_cast<int>(h / 2 - at.y * scale));
    }

    struct Gate {
        int answer = 0;
        std::string keys;  // the digit at each key place
    };
    // The `nth` question the gate asked, with its keys, read from the log.
    Gate readGate(int nth) {
        waitForLog("lock: keys", nth);
        waitForLog("menu: front Lock", 1);
        std::this_thread::sleep_for(kScreenSettles);
        const std::string log = readText(appLog_);
        std::size_t question = std::string::npos, keys = std::string::npos;
        for (int i = 0; i < nth; ++i) {
            question = log.find("lock: question ", question + 1);
            keys = log.find("lock: keys ", keys + 1);
        }
        Gate gate;
        int a = 0, b = 0;
        char order[11] = {};
        require(std::sscanf(log.c_str() + question, "lock: question %d+%d=", &a, &b) == 2 &&
                    std::sscanf(log.c_str() + keys, "lock: keys %10s", order) == 1,
                "the gate's question cannot be read: " + log.substr(question, 60));
        gate.answer = a + b;
        gate.keys = order;
        std::printf("   the gate asks %d+%d=, its keys stand %s\n", a, b, order);
        return gate;
    }

    // Types `number`'s two digits on the gate's keys and presses OK.
    void typeOnGate(X11Session::WindowId window, const Gate& gate, int number) {
        for (const char digit : std::to_string(number)) {
            const auto place = gate.keys.find(digit);
            require(place != std::string::npos, std::string("no key for ") + digit);
            clickMenu(window, keyPlace(static_cast<int>(place)));
            std::this_thread::sleep_for(kShotInterval);
        }
        clickMenu(window, kOk);
    }

    // Full screen under openbox: the gate, Rate (full screen left for the
    // page), Back, Play; the window fills the screen again and holds the keys.
    void underWindowManager(const std::string& display) {
        const auto openbox = findProgram("openbox");
        if (!openbox) {
            std::puts("SKIP the part under a window manager: openbox is not installed");
            return;
        }
        windowManager_.emplace(ChildProcess::Launch{
            .argv = {openbox->string()},
            .environment = {"DISPLAY=" + display, "XDG_CONFIG_HOME=" + (temp_ / "config").string(),
                            "HOME=" + temp_.path().string()},
            .output = temp_ / "openbox.log"});
        std::this_thread::sleep_for(kScreenSettles);
        require(windowManager_->running(),
                "openbox did not start:\n" + readText(temp_ / "openbox.log"));
        step("openbox manages the display");

        startApp(display, "managed", {"--verbose"});
        X11Session::WindowId window = waitForWindow();
        waitForLog("first frame drawn", 1);
        checkCoversScreen();
        std::this_thread::sleep_for(kScreenSettles);
        std::filesystem::remove(opened_);
        clickMenu(window, kParents);
        const Gate gate = readGate(1);
        typeOnGate(window, gate, gate.answer);
        waitForLog("menu: front Parents", 1);
        std::this_thread::sleep_for(kScreenSettles);
        clickMenu(window, kRate);
        waitForFile(opened_, kAppPage);
        waitForLeftFullscreen();
        step("Rate handed the page to the desktop and left full screen for it");

        window = *session_->windowOf(app_->pid());
        std::this_thread::sleep_for(kScreenSettles);
        clickMenu(window, kBack);
        waitForLog("menu: front Main", 2);
        std::this_thread::sleep_for(kScreenSettles);
        clickMenu(window, kPlay);
        waitForLog("scene: play", 1);
        checkCoversScreen();
        step("Back and Play: the window fills the screen again");

        window = *session_->windowOf(app_->pid());
        require(session_->setKey(window, "Alt_L", true) && session_->setKey(window, "F4", true),
                "no key code for Alt_L or F4");
        session_->setKey(window, "F4", false);
        session_->setKey(window, "Alt_L", false);
        checkStillRunning(window);
        checkCoversScreen();
        step("Alt+F4 did nothing: the toy plays on, full screen");
        endWithSigterm();
    }

    // The window no longer lies at 0,0 at the screen's size.
    void waitForLeftFullscreen() {
        const X11Session::Geometry screen = session_->screen();
        const auto deadline = Clock::now() + kStepDeadline;
        for (;;) {
            requireAppRunning("while it left full screen");
            const auto window = session_->windowOf(app_->pid());
            const auto at = window ? session_->geometry(*window) : std::nullopt;
            if (at && (at->x != 0 || at->y != 0 || at->width != screen.width ||
                       at->height != screen.height))
                return;
            require(Clock::now() < deadline, "the window stayed full screen for the page");
            std::this_thread::sleep_for(kShotInterval);
        }
    }

    // Ctrl and Q held together for longer than the hold lasts, then let go.
    void holdToLeave(X11Session::WindowId window) {
        require(session_->setKey(window, "Control_L", true) && session_->setKey(window, "q", true),
                "no key code for Control_L or q");
        std::this_thread::sleep_for(kHold);
        session_->setKey(window, "q", false);
        session_->setKey(window, "Control_L", false);
    }

    int logCount(const std::string& fragment) {
        const std::string log = readText(appLog_);
        int n = 0;
        for (std::size_t at = log.find(fragment); at != std::string::npos;
             at = log.find(fragment, at + 1))
            ++n;
        return n;
    }

    void waitForLog(const std::string& fragment, int times) {
        const auto deadline = Clock::now() + kStepDeadline;
        while (logCount(fragment) < times) {
            requireAppRunning("while waiting for \"" + fragment + "\" in its log");
            require(Clock::now() < deadline,
                    "the app did not log \"" + fragment + "\" " + std::to_string(times) + " times");
            std::this_thread::sleep_for(kShotInterval / 5);
        }
    }

    void waitForFile(const std::filesystem::path& file, const std::string& fragment) {
        const auto deadline = Clock::now() + kStepDeadline;
        while (readText(file).find(fragment) == std::string::npos) {
            requireAppRunning("while waiting for " + file.filename().string());
            require(Clock::now() < deadline,
                    file.string() + " did not come to hold " + fragment + ": " + readText(file));
            std::this_thread::sleep_for(kShotInterval / 5);
        }
    }

    // The loudest sample of the recording's last second.
    int lastSecondPeak() {
        const std::uintmax_t frameBytes = 2 * kRecordedChannels;
        const std::uintmax_t end = fileSize(sound_) / frameBytes * frameBytes;
        const std::uintmax_t second = static_cast<std::uintmax_t>(kRecordedRate) * frameBytes;
        const auto samples =
            readRecordedChannel(sound_, end > second ? end - second : 0, kRecordedChannels);
        int peak = 0;
        for (std::int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }

    // The music fades in over half a second, and on a loaded machine the
    // recording's last second may still hold little more than the fade.
    void checkSounding(const std::string& where) {
        const auto deadline = Clock::now() + kStepDeadline;
        int peak = lastSecondPeak();
        while (peak <= 100 * kQuiet && Clock::now() < deadline) {
            std::this_thread::sleep_for(kShotInterval);
            peak = lastSecondPeak();
        }
        std::printf("   %s sounds with a peak of %d\n", where.c_str(), peak);
        require(peak > 100 * kQuiet, where + " is silent: no music plays");
    }

    // The music fades out in half a second; a second later all is quiet.
    void checkQuiet() {
        const auto deadline = Clock::now() + kStepDeadline;
        std::this_thread::sleep_for(1500ms);
        for (;;) {
            requireAppRunning("while its music faded out");
            const int peak = lastSecondPeak();
            if (peak <= kQuiet) return;
            require(Clock::now() < deadline,
                    "the sound did not go quiet (peak " + std::to_string(peak) + ")");
            std::this_thread::sleep_for(kShotInterval);
        }
    }

    void endWithSigterm() {
        app_->signal(SIGTERM);
        const auto status = app_->waitForExit(Clock::now() + kStartDeadline);
        require(status.has_value(),
                "the app did not end within " + seconds(kStartDeadline) + " of SIGTERM");
        require(WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
                "the app " + ChildProcess::describe(*status) + " after SIGTERM");
    }

    // The window itself lies at 0,0 at the screen's size: a bigger window
    // drawn at an offset would show a cropped picture.
    void checkCoversScreen() {
        const X11Session::Geometry screen = session_->screen();
        require(screen.width == kScreenWidth && screen.height == kScreenHeight,
                "the screen is " + sizeText(screen.width, screen.height));
        const auto deadline = Clock::now() + kStepDeadline;
        for (;;) {
            requireAppRunning("while its full-screen window was measured");
            // Looked up anew each time: SDL may map its window more than once.
            const auto window = session_->windowOf(app_->pid());
            const auto at = window ? session_->geometry(*window) : std::nullopt;
            if (at && at->x == 0 && at->y == 0 && at->width == screen.width &&
                at->height == screen.height)
                return;
            require(Clock::now() < deadline,
                    at ? "the full-screen window is " + sizeText(at->width, at->height) + " at " +
                             std::to_string(at->x) + "," + std::to_string(at->y) + " on a " +
                             sizeText(screen.width, screen.height) + " screen"
                       : std::string("the full-screen window went away"));
            std::this_thread::sleep_for(kShotInterval);
        }
    }

    void requireAppRunning(const std::string& when) {
        if (app_->running()) return;
        const auto status = app_->waitForExit(Clock::now());
        throw Failure("the app " + ChildProcess::describe(*status) + " " + when);
    }

    X11Session::WindowId waitForWindow() {
        const auto deadline = Clock::now() + kStartDeadline;
        for (;;) {
            requireAppRunning("before its window appeared");
            if (const auto w = session_->windowOf(app_->pid())) return *w;
            require(Clock::now() < deadline, "no window within " + seconds(kStartDeadline));
            std::this_thread::sleep_for(kShotInterval / 5);
        }
    }

    Screenshot shoot(X11Session::WindowId window, const std::string& name, int width = kWindowWidth,
                     int height = kWindowHeight) {
        requireAppRunning("while its window was watched");
        auto shot = session_->capture(window);
        require(shot.has_value(), "the window cannot be captured");
        require(shot->width() == width && shot->height() == height,
                "the " + name + " shot is " + sizeText(shot->width(), shot->height()) + ", not " +
                    sizeText(width, height));
        shots_.insert_or_assign(name, *shot);
        return *shot;
    }

    // Past the fade: one background colour at every corner, not black, the
    // same in two shots in a row.
    Screenshot waitForSettledField(X11Session::WindowId window, const std::string& name, int width,
                                   int height) {
        const auto shown = Clock::now();
        const auto deadline = shown + kStartDeadline;
        Screenshot previous = shoot(window, name, width, height);
        for (;;) {
            std::this_thread::sleep_for(kShotInterval);
            Screenshot shot = shoot(window, name, width, height);
            const Rgb a = previous.corners()[0], b = shot.corners()[0];
            if (Clock::now() - shown >= kFadeSettles && colourDistance(b, Rgb{}) > kBlack &&
                colourDistance(a, b) <= kSameColour)
                return shot;
            require(Clock::now() < deadline,
                    "the field did not settle after the fade, its corner went from " +
                        colourText(a) + " to " + colourText(b));
            previous = std::move(shot);
        }
    }

    // Most of the figure redrawn: its new shape, colour and the sparkle of the change.
    Screenshot waitForChange(X11Session::WindowId window, const Screenshot& before,
                             const Field& field) {
        const auto deadline = Clock::now() + kStepDeadline;
        for (;;) {
            std::this_thread::sleep_for(kShotInterval);
            Screenshot shot = shoot(window, "after");
            const double changed = changedShare(before, field, shot);
            if (changed >= kChangedShare) {
                std::printf("   %.0f%% of the figure redrawn\n", changed * 100);
                return shot;
            }
            require(Clock::now() < deadline, "the click changed too little: " +
                                                 std::to_string(static_cast<int>(changed * 100)) +
                                                 "% of the figure differs from before");
        }
    }

    // The change clip the app logged it played, at the pitch it logged.
    void checkChangeSound(std::uintmax_t fromByte) {
        const std::string log = readText(appLog_);
        const std::size_t at = log.find("sound: Item_change_");
        require(at != std::string::npos, "the app did not log the change sound");
        char name[64];
        float semitones = 0;
        require(std::sscanf(log.c_str() + at, "sound: %63s pitch %f", name, &semitones) == 2,
                "the change sound's line cannot be read: " + log.substr(at, 60));
        const std::filesystem::path clipPath = effectsPath_ / (std::string(name) + ".ogg");
        std::ifstream in(clipPath, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        const auto clip = engine::AudioClip::decode(bytes, "change", error);
        require(clip != nullptr, "cannot read " + clipPath.string() + ": " + error);
        require(clip->sampleRate() == kRecordedRate,
                "the change clip is not at the recording's rate");
        // Resampled as the mixer does: linear steps of the pitch's ratio.
        const double step = std::exp2(semitones / 12.0);
        const auto channels = static_cast<std::size_t>(clip->channels());
        const std::size_t frames = clip->samples().size() / channels;
        std::vector<std::int16_t> mono;
        for (double position = 0; position + 1 < static_cast<double>(frames); position += step) {
            const auto i = static_cast<std::size_t>(position);
            const double t = position - static_cast<double>(i);
            const double a = clip->samples()[i * channels], b = clip->samples()[(i + 1) * channels];
            mono.push_back(static_cast<std::int16_t>(std::lround(a + (b - a) * t)));
        }

        const auto deadline = Clock::now() + kStepDeadline;
        for (;;) {
            requireAppRunning("while its sound was recorded");
            const auto recording = readRecordedChannel(sound_, fromByte, kRecordedChannels);
            if (const auto match = matchClipAtFirstSound(recording, mono)) {
                std::printf("   the recording matches the clip %.3f, %.0f ms after the click\n",
                            match->correlation,
                            1000.0 * static_cast<double>(match->frame) / kRecordedRate);
                require(match->correlation >= kClipCorrelation,
                        "the first sound after the click is not the change clip (correlation " +
                            std::to_string(match->correlation) + ")");
                return;
            }
            require(Clock::now() < deadline, "no sound was recorded after the click (" +
                                                 std::to_string(recording.size()) +
                                                 " silent frames)");
            std::this_thread::sleep_for(kShotInterval);
        }
    }

    // Keys a child can reach, in an order fixed by the seed; each pressed and
    // released on its own.
    void tapRandomKeys(X11Session::WindowId window) {
        static const std::vector<std::string> keys = {
            "a",      "b",     "c",     "e",       "f",         "q",      "w",        "x",
            "z",      "1",     "5",     "0",       "space",     "Return", "Tab",      "BackSpace",
            "Delete", "Left",  "Right", "Up",      "Down",      "Home",   "End",      "Page_Up",
            "F1",     "F4",    "F11",   "Shift_L", "Control_L", "Alt_L",  "Super_L",  "Escape",
            "Menu",   "minus", "equal", "period",  "slash",     "Insert", "Caps_Lock"};
        std::mt19937 random(1);
        std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
        for (int i = 0; i < kRandomKeys; ++i) {
            const std::string& key = keys[pick(random)];
            require(session_->tapKey(window, key), "no key code for " + key);
        }
    }

    // Answers pings, sent one after the other, for longer than a frame lasts:
    // the events before them were read and their frames have run.
    void checkStillRunning(X11Session::WindowId window) {
        const auto from = Clock::now();
        int answered = 0;
        while (Clock::now() - from < kSurvivesKeys) {
            requireAppRunning("after the keys");
            require(session_->ping(window, Clock::now() + kStepDeadline),
                    "the app stopped answering after the keys");
            ++answered;
            std::this_thread::sleep_for(kShotInterval / 5);
        }
        requireAppRunning("after the keys");
        std::printf("   %d pings answered\n", answered);
    }

    std::filesystem::path appPath_, effectsPath_, artifacts_;
    TempDir temp_;
    std::filesystem::path sound_, appLog_, opened_;
    const Clock::time_point started_ = Clock::now();
    // Destroyed in reverse: the app goes before the display server.
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> windowManager_;
    std::unique_ptr<X11Session> session_;
    std::optional<ChildProcess> app_;
    std::map<std::string, Screenshot> shots_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: %s <pebblejar> <folder of effect clips> <folder for screenshots>\n",
                     argv[0]);
        return 2;
    }
    const auto xvfb = findProgram("Xvfb");
    if (!xvfb) {
        std::puts(
            "SKIP: Xvfb is not installed (Debian package xvfb); the real-window test needs a "
            "display.");
        return kSkipped;
    }
    WindowTest test(argv[1], argv[2], argv[3]);
    try {
        test.run(*xvfb);
    } catch (const std::exception& e) {
        test.reportFailure(e.what());
        return 1;
    }
    return 0;
}
