// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of pebblejar.

#include <cstdint>
#include <optional>
#include <string>

#include "app/AppScene.h"
#include "engine/input/Input.h"

struct Options {
    bool help = false;
    bool version = false;
    bool windowed = false;
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool verbose = false;
    bool gallery = false;                   // the figure gallery instead of the play scene
    bool faces = false;                     // the face gallery instead of the play scene
    std::optional<AppScene> start;          // as asked for; see startScene()
    std::optional<std::string> screenshot;  // PNG of the last frame, at the window or --size
    std::optional<std::string> audioOut;    // WAV of everything a headless run sounds
    bool autoplay = false;  // the toy plays by itself (headless), one line per mode change
    int cycles = 1;         // full cycles of the play modes for --autoplay
    bool monkey = false;    // a random stream of input with the play rules checked (headless)
    std::optional<std::string>
        dataDir;  // where the settings live instead of the user's config folder
    std::optional<std::string> script;         // scripted input (headless), see InputScript.h
    std::optional<engine::DeviceType> device;  // the input a headless scene reads
};

// Parses argv; on a bad argument returns nothing and writes the reason to `error`,
// one line naming the option.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// The scene the run starts in: the one asked for, else the menu in a window
// and the play scene headless (the autoplay, soaks and screenshots play).
AppScene startScene(const Options& options);
// What --help prints.
std::string usageText();
// What --version prints: "pebblejar <version>" and a newline.
std::string versionText();
