// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
    // The parser expects the program's name first, as main receives it. It has to go in before the
    // pointers are collected, because inserting moves the strings.
    args.insert(args.begin(), "pebblejar");
    std::vector<char*> argv;
    // The pointers lead into args, which ends with this call, so the result must hold its own
    // copies of any text it keeps. No null pointer closes the list, so the parser has to go by the
    // count.
    for (std::string& a : args) argv.push_back(a.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

TEST(Options, TheMonkeyRunsHeadlessWithASeedAndFrames) {
    std::string error;
    const auto o = parse({"--headless", "--monkey", "--seed", "42", "--frames", "1000000"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->monkey);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 42u);
    // A separate flag tells a seed that was asked for from one that was not, which the number
    // alone cannot show.
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->frames, 1000000);
    EXPECT_FALSE(parse({}, error)->monkey);
}

TEST(Options, TheMonkeyRefusesAWindowAndOtherPlayers) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The order of the options must not matter: --gallery before --monkey fails like --faces after
    // it. Asking for a window gives the same message as merely leaving out --headless. The last
    // two cases tell a missing value from a wrong one: -1 is taken as the seed's value and then
    // refused.
    const std::vector<Case> cases = {
        {{"--monkey"}, "--monkey runs headless: add --headless"},
        {{"--monkey", "--windowed"}, "--monkey runs headless: add --headless"},
        {{"--headless", "--monkey", "--autoplay"},
         "--monkey plays alone: leave out --autoplay, --gallery and --faces"},
        {{"--headless", "--gallery", "--monkey"},
         "--monkey plays alone: leave out --autoplay, --gallery and --faces"},
        {{"--headless", "--monkey", "--faces"},
         "--monkey plays alone: leave out --autoplay, --gallery and --faces"},
        {{"--headless", "--monkey", "--frames"}, "--frames needs a value"},
        {{"--headless", "--monkey", "--seed", "-1"}, "--seed wants a whole number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, AHeadlessRunCanBeRecorded) {
    std::string error;
    const auto o = parse({"--headless", "--autoplay", "--audio-out", "mix.wav"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->audioOut, "mix.wav");
    // Without the option there is no name at all, while an empty name given on purpose is an error
    // in the cases below.
    EXPECT_FALSE(parse({"--headless"}, error)->audioOut);
    for (const auto& [args, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--audio-out", "mix.wav"}, "--audio-out records a headless run: add --headless"},
             {{"--headless", "--audio-out", ""}, "--audio-out wants a file name"},
             {{"--headless", "--audio-out"}, "--audio-out needs a value"}}) {
        // The error string is shared by the cases, and neighbouring messages differ, so each
        // refusal must replace the text of the one before.
        EXPECT_FALSE(parse(args, error));
        EXPECT_EQ(error, message);
    }
}

TEST(Options, TheHelpTellsAGrownUpHowToLeave) {
    const std::string help = usageText();
    // Only phrases are looked for, so the text around them can change as long as both ways out,
    // and what they do in play and in the menu, are still explained.
    EXPECT_NE(help.find("Hold Ctrl and Q together"), std::string::npos);
    EXPECT_NE(help.find("each top corner"), std::string::npos);
    EXPECT_NE(help.find("in play it brings back the menu, in the menu it quits"),
              std::string::npos);
    EXPECT_NE(help.find("--monkey"), std::string::npos);
}

TEST(Options, AScriptAndADeviceAreForHeadlessRunsWithNoOtherPlayer) {
    std::string error;
    // The test makes no file named t, so parsing must succeed without the script being there.
    const auto o = parse({"--headless", "--script", "t", "--device", "handheld"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->script, "t");
    EXPECT_EQ(o->device, engine::DeviceType::Handheld);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The option itself needs --headless, whatever its value: --device desktop is refused in a
    // window just as a script is. An unknown device in a headless run gets a message about its
    // value instead.
    const std::vector<Case> cases = {
        {{"--script", "t"}, "--script and --device are for headless runs: add --headless"},
        {{"--device", "desktop"}, "--script and --device are for headless runs: add --headless"},
        {{"--headless", "--device", "phone"}, "--device wants desktop or handheld"},
        {{"--headless", "--script", "t", "--monkey"},
         "--script gives the input alone: leave out --autoplay and --monkey"},
        {{"--headless", "--script", ""}, "--script wants a file name"},
    };
    for (const Case& c : cases) {
        // The first two cases expect the same message, so without clearing, the text left by the
        // first would let the second pass even if it set none.
        error.clear();
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, AWindowStartsInTheMenuAHeadlessRunInPlayAndStartChoosesEither) {
    std::string error;
    struct Start {
        std::vector<std::string> args;
        AppScene scene;
    };
    // An explicit --start decides whatever else is given; without one, --headless alone leads to
    // play and its absence to the menu. A script or the monkey may start in the menu, unlike the
    // players refused further down.
    const std::vector<Start> starts = {
        {{}, AppScene::Menu},
        {{"--windowed"}, AppScene::Menu},
        {{"--start", "play"}, AppScene::Play},
        {{"--headless"}, AppScene::Play},
        {{"--headless", "--start", "menu", "--script", "t"}, AppScene::Menu},
        {{"--headless", "--start", "play"}, AppScene::Play},
        {{"--headless", "--monkey", "--start", "menu"}, AppScene::Menu},
    };
    for (const Start& s : starts) {
        const auto o = parse(s.args, error);
        ASSERT_TRUE(o) << error;
        // The scene is worked out from the parsed options as a whole, so this checks startScene
        // together with the parser.
        EXPECT_EQ(startScene(*o), s.scene) << testing::PrintToString(s.args);
    }

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Three cases share this message, and they name --start both before and after the other
    // option, so the check cannot depend on their order.
    const char* alone = "--start menu shows the menu: leave out --autoplay, --gallery and --faces";
    const std::vector<Case> cases = {
        {{"--start", "games"}, "--start wants play or menu"},
        {{"--start"}, "--start needs a value"},
        {{"--headless", "--start", "menu", "--autoplay"}, alone},
        {{"--start", "menu", "--gallery"}, alone},
        {{"--faces", "--start", "menu"}, alone},
    };
    for (const Case& c : cases) {
        // Three cases in a row expect the same text, so a message left over from one would hide a
        // missing one in the next.
        error.clear();
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Options, HelpAndVersionAreAskedFor) {
    std::string error;
    EXPECT_TRUE(parse({"--help"}, error)->help);
    EXPECT_TRUE(parse({"-h"}, error)->help);
    EXPECT_TRUE(parse({"--version"}, error)->version);
    EXPECT_FALSE(parse({}, error)->version);
    // The version is joined to its neighbours at compile time, so the macro has to be a string
    // literal.
    EXPECT_EQ(versionText(), "pebblejar " PEBBLEJAR_VERSION "\n");
    // The line breaks at both ends pin the whole line, its indent and column included, so that a
    // longer or shifted entry does not match.
    EXPECT_NE(usageText().find("\n  --version            print the version and exit\n"),
              std::string::npos);
}

TEST(Options, AFaultyArgumentIsNamedOnOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The first fault is reported even when --help follows it, and an option does not take its
    // value after an equals sign. Control characters are written out, a line break as \x0a, so
    // that the message stays on one line and no escape sequence reaches the terminal. 100x100 has
    // the right form but is refused like 12, so the form alone is not enough. A following option
    // such as --headless does not count as a value, whereas -1 does and is judged as a number.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"bogus", "--help"}, "unknown option bogus"},
        {{"--windowed=yes"}, "unknown option --windowed=yes"},
        {{"--bo\ngus\x1b[2J"}, "unknown option --bo\\x0agus\\x1b[2J"},
        {{"--size", "12"}, "--size wants WIDTHxHEIGHT, for example 800x600"},
        {{"--size", "100x100"}, "--size wants WIDTHxHEIGHT, for example 800x600"},
        {{"--cycles", "0"}, "--cycles wants a whole number of at least 1"},
        {{"--frames", "-1"}, "--frames wants a whole number of frames"},
        {{"--frames", "10x"}, "--frames wants a whole number of frames"},
        {{"--data-dir", ""}, "--data-dir wants a folder"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "--headless"}, "--screenshot needs a value"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The case's expected message is printed on failure, since the arguments themselves may
        // hold control characters.
        EXPECT_FALSE(parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}
