#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace {

template <class T>
bool parseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseSize(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 160 &&
           h >= 120 && w <= 16384 && h <= 16384;
}

}  // namespace

const char* usageText() {
    return "Usage: pebblejar [options]\n"
           "\n"
           "A touch toy for small children: touch, drag, tilt or use the arrow keys.\n"
           "\n"
           "Options:\n"
           "  --windowed           play in a window instead of full screen\n"
           "  --size WxH           window or headless screen size (default 1280x720)\n"
           "  --headless           run without a display or sound device\n"
           "  --frames N           stop after N frames\n"
           "  --seed S             seed of the random generator (default: from the clock)\n"
           "  --start SCENE        start in the main menu (menu, the default in a window) or\n"
           "                       straight in the play scene (play, a kiosk; the default\n"
           "                       with --headless)\n"
           "  --gallery            show every figure, colour and pattern instead of playing\n"
           "  --faces              show every emotion, the laugh and the small face instead\n"
           "  --screenshot FILE    save the last frame as a PNG\n"
           "  --audio-out FILE     record what a headless run would sound like as a WAV\n"
           "  --autoplay           play by itself (with --headless), printing each mode change\n"
           "  --cycles N           full cycles of the eight play modes for --autoplay (default 1)\n"
           "  --monkey             soak (with --headless): random taps, drags, fingers, keys, "
           "tilts,\n"
           "                       resizes and pauses, the play rules checked every frame;\n"
           "                       exits with 3 when one breaks or the play modes stop changing;\n"
           "                       with --start menu, a toddler's taps at the menu instead\n"
           "  --script FILE        play the input in FILE (with --headless), one event a line:\n"
           "                         FRAME down|move|up X Y [FINGER]   press, drag to, lift\n"
           "                         FRAME tap X Y [FINGER]            down, and up two frames "
           "later\n"
           "                         FRAME key NAME down|up            left, right, space, q ...\n"
           "                         FRAME tilt X Y Z                  the accelerometer, in g\n"
           "                       FRAME counts from 1; X Y are pixels from the top left of\n"
           "                       the screen, or @Path/To/Object for the centre of that object\n"
           "                       (or UI element) on the screen; # starts a comment line. A\n"
           "                       faulty line, an unknown object, an element off the screen\n"
           "                       or a frame out of order exits with 2\n"
           "  --device KIND        the input a headless scene reads: desktop (the mouse, the\n"
           "                       default) or handheld (touches, one per FINGER)\n"
           "  --data-dir DIR       keep the settings and the one-toy lock in DIR (default:\n"
           "                       ~/.config/pebblejar and ~/.local/state/pebblejar)\n"
           "  --verbose            print debug log lines\n"
           "  --help               show this text\n"
           "\n"
           "The toy opens on its main menu: Play starts playing; Parents has the switches for\n"
           "music, voices and sound effects, and Rate the app behind a sum for grown-ups.\n"
           "Full screen is for the child: keys other than the arrows do nothing, the pointer is\n"
           "hidden in play and desktop shortcuts stay in the toy. Hold Ctrl and Q together (and\n"
           "no other key) for three seconds, or one finger on each top corner of the screen for\n"
           "three seconds: in play it brings back the menu, in the menu it quits. The screen\n"
           "darkens while you hold and clears if you let go early. In a window the close button\n"
           "quits too. One toy runs at a time.\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--windowed") {
            o.windowed = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--monkey") {
            o.monkey = true;
        } else if (arg == "--cycles") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.cycles) || o.cycles < 1) {
                error = "--cycles wants a whole number of at least 1";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir wants a folder";
                return std::nullopt;
            }
            o.dataDir = std::string(*v);
        } else if (arg == "--script") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--script wants a file name";
                return std::nullopt;
            }
            o.script = std::string(*v);
        } else if (arg == "--device") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (*v == "desktop") {
                o.device = engine::DeviceType::Desktop;
            } else if (*v == "handheld") {
                o.device = engine::DeviceType::Handheld;
            } else {
                error = "--device wants desktop or handheld";
                return std::nullopt;
            }
        } else if (arg == "--start") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (*v == "play") {
                o.start = AppScene::Play;
            } else if (*v == "menu") {
                o.start = AppScene::Menu;
            } else {
                error = "--start wants play or menu";
                return std::nullopt;
            }
        } else if (arg == "--gallery") {
            o.gallery = true;
        } else if (arg == "--faces") {
            o.faces = true;
        } else if (arg == "--screenshot") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot wants a file name";
                return std::nullopt;
            }
            o.screenshot = std::string(*v);
        } else if (arg == "--audio-out") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--audio-out wants a file name";
                return std::nullopt;
            }
            o.audioOut = std::string(*v);
        } else if (arg == "--size") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (!parseSize(*v, o.width, o.height)) {
                error = "--size wants WIDTHxHEIGHT, for example 800x600";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            const auto v = value();
            long n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n) || n < 0) {
                error = "--frames wants a whole number of frames";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--seed") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.seed)) {
                error = "--seed wants a whole number";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    if (o.monkey && !o.headless) {
        error = "--monkey runs headless: add --headless";
        return std::nullopt;
    }
    if (o.audioOut && !o.headless) {
        error = "--audio-out records a headless run: add --headless";
        return std::nullopt;
    }
    if (o.monkey && (o.autoplay || o.gallery || o.faces)) {
        error = "--monkey plays alone: leave out --autoplay, --gallery and --faces";
        return std::nullopt;
    }
    if (o.start == AppScene::Menu && (o.autoplay || o.gallery || o.faces)) {
        error = "--start menu shows the menu: leave out --autoplay, --gallery and --faces";
        return std::nullopt;
    }
    if ((o.script || o.device) && !o.headless) {
        error = "--script and --device are for headless runs: add --headless";
        return std::nullopt;
    }
    if (o.script && (o.autoplay || o.monkey)) {
        error = "--script gives the input alone: leave out --autoplay and --monkey";
        return std::nullopt;
    }
    return o;
}

AppScene startScene(const Options& options) {
    return options.start.value_or(options.headless ? AppScene::Play : AppScene::Menu);
}
