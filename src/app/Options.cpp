// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>

namespace {

// Turns the command line into an Options, or into one line saying what is wrong with it.
// parseOptions() walks the arguments; takeOption() looks each one up in kOptions, fetches its
// value if it has one and calls the row's setter. A setter returns kTaken or a phrase that
// completes "--name wants ...". Combinations are checked only after the last argument, so the
// order of options does not matter. usageText() builds the option list from the same table.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    // from_chars skips no spaces and takes no leading plus. It stops at the first character that
    // does not fit, so the test of `end` is what refuses "12x"; an empty text or a number too
    // large for T fails through `ec`.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails on the rest,
// "600x2". `w` may already be written when `h` turns out bad, which does no harm because
// parseOptions() then returns no Options.
bool parseSize(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 160 &&
           h >= 120 && w <= 16384 && h <= 16384;
}

// What a setter returns when it took the value.
constexpr const char* kTaken = nullptr;

// The flag is a template argument, so each switch gets a function of its own with the signature
// that OptionSpec::set needs.
template <bool Options::*flag>
const char* setFlag(Options& o, std::string_view) {
    o.*flag = true;
    return kTaken;
}

template <std::optional<std::string> Options::*field>
const char* setFileName(Options& o, std::string_view value) {
    // Only an empty name is refused here; the file is not opened or looked for.
    if (value.empty()) return "a file name";
    o.*field = std::string(value);
    return kTaken;
}

const char* setCycles(Options& o, std::string_view value) {
    // Zero is a number but is refused too.
    return parseNumber(value, o.cycles) && o.cycles >= 1 ? kTaken : "a whole number of at least 1";
}

const char* setDataDir(Options& o, std::string_view value) {
    if (value.empty()) return "a folder";
    o.dataDir = std::string(value);
    return kTaken;
}

// Matches the exact lower-case words. Giving the option at all fills o.device, so even the
// default, `--device desktop`, needs --headless in kConflicts.
const char* setDevice(Options& o, std::string_view value) {
    if (value == "desktop")
        o.device = engine::DeviceType::Desktop;
    else if (value == "handheld")
        o.device = engine::DeviceType::Handheld;
    else
        return "desktop or handheld";
    return kTaken;
}

const char* setStart(Options& o, std::string_view value) {
    if (value == "play")
        o.start = AppScene::Play;
    else if (value == "menu")
        o.start = AppScene::Menu;
    else
        return "play or menu";
    return kTaken;
}

const char* setSize(Options& o, std::string_view value) {
    return parseSize(value, o.width, o.height) ? kTaken : "WIDTHxHEIGHT, for example 800x600";
}

const char* setFrames(Options& o, std::string_view value) {
    long n = 0;
    // Zero is accepted, a negative number is not.
    if (!parseNumber(value, n) || n < 0) return "a whole number of frames";
    o.frames = n;
    return kTaken;
}

const char* setSeed(Options& o, std::string_view value) {
    if (!parseNumber(value, o.seed)) return "a whole number";
    // Tells a seed that was typed from one that was not, whatever its value.
    o.seedGiven = true;
    return kTaken;
}

// One row serves both the parser and --help, so a new option needs no other entry to be recognised
// and listed.
struct OptionSpec {
    std::string_view name;
    // Being empty or not also decides whether takeOption() reads a further argument.
    std::string_view valueName;  // none for a switch
    // Takes the value (empty for a switch); on a bad one returns what the option wants instead.
    const char* (*set)(Options&, std::string_view value);
    std::string_view help;  // the lines --help shows; none for an alias
};

// --help lists the rows in this order and breaks their text at each newline. An option given twice
// is set twice, and the later value stays.
constexpr OptionSpec kOptions[] = {
    {"--windowed", "", setFlag<&Options::windowed>, "play in a window instead of full screen"},
    {"--size", "WxH", setSize, "window or headless screen size (default 1280x720)"},
    {"--headless", "", setFlag<&Options::headless>, "run without a display or sound device"},
    {"--frames", "N", setFrames, "stop after N frames"},
    {"--seed", "S", setSeed, "seed of the random generator (default: from the clock)"},
    {"--start", "SCENE", setStart,
     "start in the main menu (menu, the default in a window) or\n"
     "straight in the play scene (play, a kiosk; the default\n"
     "with --headless)"},
    {"--gallery", "", setFlag<&Options::gallery>,
     "show every figure, colour and pattern instead of playing"},
    {"--faces", "", setFlag<&Options::faces>,
     "show every emotion, the laugh and the small face instead"},
    {"--screenshot", "FILE", setFileName<&Options::screenshot>, "save the last frame as a PNG"},
    {"--audio-out", "FILE", setFileName<&Options::audioOut>,
     "record what a headless run would sound like as a WAV"},
    {"--autoplay", "", setFlag<&Options::autoplay>,
     "play by itself (with --headless), printing each mode change"},
    {"--cycles", "N", setCycles, "full cycles of the play modes for --autoplay (default 1)"},
    {"--monkey", "", setFlag<&Options::monkey>,
     "soak (with --headless): random taps, drags, fingers, keys, tilts,\n"
     "resizes and pauses, the play rules checked every frame;\n"
     "exits with 3 when one breaks or the play modes stop changing;\n"
     "with --start menu, a toddler's taps at the menu instead"},
    {"--script", "FILE", setFileName<&Options::script>,
     "play the input in FILE (with --headless), one event a line:\n"
     "  FRAME down|move|up X Y [FINGER]   press, drag to, lift\n"
     "  FRAME tap X Y [FINGER]            down, and up two frames later\n"
     "  FRAME key NAME down|up            left, right, space, q ...\n"
     "  FRAME tilt X Y Z                  the accelerometer, in g\n"
     "FRAME counts from 1; X Y are pixels from the top left of\n"
     "the screen, or @Path/To/Object for the centre of that object\n"
     "(or UI element) on the screen; # starts a comment line. A\n"
     "faulty line, an unknown object, an element off the screen\n"
     "or a frame out of order exits with 2"},
    {"--device", "KIND", setDevice,
     "the input a headless scene reads: desktop (the mouse, the\n"
     "default) or handheld (touches, one per FINGER)"},
    {"--data-dir", "DIR", setDataDir,
     "keep the settings and the one-toy lock in DIR (default:\n"
     "~/.config/pebblejar and ~/.local/state/pebblejar)"},
    {"--verbose", "", setFlag<&Options::verbose>, "print debug log lines"},
    {"--version", "", setFlag<&Options::version>, "print the version and exit"},
    {"--help", "", setFlag<&Options::help>, "show this text"},
    {"-h", "", setFlag<&Options::help>, ""},
};

// A combination of options that does not go together, and what to do about it.
struct Conflict {
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr.
    bool (*applies)(const Options&);
    const char* message;
};

// The first row that applies gives the message, so --monkey with --autoplay and no --headless is
// told to add --headless first.
constexpr Conflict kConflicts[] = {
    {[](const Options& o) { return o.monkey && !o.headless; },
     "--monkey runs headless: add --headless"},
    {[](const Options& o) { return o.audioOut && !o.headless; },
     "--audio-out records a headless run: add --headless"},
    {[](const Options& o) { return o.monkey && (o.autoplay || o.gallery || o.faces); },
     "--monkey plays alone: leave out --autoplay, --gallery and --faces"},
    {[](const Options& o) {
         // An empty optional does not equal Menu, so --gallery alone passes although startScene()
         // would answer Menu for a run in a window. Only a typed `--start menu` conflicts.
         return o.start == AppScene::Menu && (o.autoplay || o.gallery || o.faces);
     },
     "--start menu shows the menu: leave out --autoplay, --gallery and --faces"},
    {[](const Options& o) { return (o.script || o.device) && !o.headless; },
     "--script and --device are for headless runs: add --headless"},
    {[](const Options& o) { return o.script && (o.autoplay || o.monkey); },
     "--script gives the input alone: leave out --autoplay and --monkey"},
};

// Compares the whole argument, so "--size=800x600" is not found. Returns null for an unknown name.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& spec : kOptions)
        if (spec.name == name) return &spec;
    return nullptr;
}

// An argument as the error line shows it: control characters escaped, so that the
// message stays one line and the terminal shows what was typed.
std::string printable(std::string_view arg) {
    std::string out;
    for (const char c : arg) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; as unsigned they pass unchanged, and UTF-8 text stays readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        // Room for a backslash, the x, two digits and the closing null: a tab becomes \x09.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

// Takes the option at args[i] and moves i past its value; on a fault says what is wrong.
bool takeOption(std::span<char* const> args, std::size_t& i, Options& o, std::string& error) {
    const std::string_view arg = args[i];
    const OptionSpec* spec = findOption(arg);
    if (!spec) {
        error = "unknown option " + printable(arg);
        return false;
    }
    std::string_view value;
    if (!spec->valueName.empty()) {
        // An option in its place means the value was left out (`--screenshot --headless`).
        if (i + 1 >= args.size() || findOption(args[i + 1])) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        // Leaves i on the value, and the loop in parseOptions() then steps to the next option: for
        // `--size 800x600 --headless`, i goes from 1 to 2 here and to 3 there.
        value = args[++i];
    }
    // kTaken is null, so the branch is entered only for a refused value.
    if (const char* wants = spec->set(o, value)) {
        error = std::string(arg) + " wants " + wants;
        return false;
    }
    return true;
}

bool checkConflicts(const Options& o, std::string& error) {
    for (const Conflict& conflict : kConflicts) {
        if (conflict.applies(o)) {
            error = conflict.message;
            return false;
        }
    }
    return true;
}

}  // namespace

std::string usageText() {
    // Descriptions start in this column, after the option and its value.
    constexpr std::size_t kColumn = 23;
    std::string text =
        "Usage: pebblejar [options]\n"
        "\n"
        "A touch toy for small children: touch, drag, tilt or use the arrow keys.\n"
        "\n"
        "Options:\n";
    for (const OptionSpec& spec : kOptions) {
        if (spec.help.empty()) continue;
        std::string head = "  " + std::string(spec.name);
        if (!spec.valueName.empty()) head += " " + std::string(spec.valueName);
        // Pads to the column, "  --size WxH" from 12 characters to 23. A longer head would still
        // get one space before its text.
        head.resize(std::max(head.size() + 1, kColumn), ' ');
        text += head;
        for (std::string_view rest = spec.help; !rest.empty();) {
            const auto end = rest.find('\n');
            text += std::string(rest.substr(0, end)) + "\n";
            // With no newline left, substr() above has taken the whole rest. Going on would add 1
            // to npos, which wraps to 0, removes nothing and repeats the line for ever.
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            text.append(kColumn, ' ');
        }
    }
    text +=
        "\n"
        "The toy opens on its main menu: Play starts playing; Parents has the switches for\n"
        "music, voices and sound effects, and Rate the app behind a sum for grown-ups.\n"
        "Full screen is for the child: keys other than the arrows do nothing, the pointer is\n"
        "hidden in play and desktop shortcuts stay in the toy. Hold Ctrl and Q together (and\n"
        "no other key) for three seconds, or one finger on each top corner of the screen for\n"
        "three seconds: in play it brings back the menu, in the menu it quits. The screen\n"
        "darkens while you hold and clears if you let go early. In a window the close button\n"
        "quits too. One toy runs at a time.\n";
    return text;
}

std::string versionText() {
    // The literals are joined as the code is compiled, so PEBBLEJAR_VERSION must be defined as a
    // quoted string.
    return "pebblejar " PEBBLEJAR_VERSION "\n";
}

// Skips args[0], the program's name, and stops at the first fault, with `error` set and no Options
// returned; on success `error` is left as it was. --help and --version only set flags, so a bad
// option after them is still a fault.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    Options o;
    for (std::size_t i = 1; i < args.size(); ++i)
        if (!takeOption(args, i, o, error)) return std::nullopt;
    if (!checkConflicts(o, error)) return std::nullopt;
    return o;
}

// Settles the scene when --start was not given and options.start is empty: play for a headless
// run, the menu otherwise.
AppScene startScene(const Options& options) {
    return options.start.value_or(options.headless ? AppScene::Play : AppScene::Menu);
}
