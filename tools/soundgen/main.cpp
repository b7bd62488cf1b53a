// SPDX-License-Identifier: GPL-3.0-or-later
// pj_soundgen OUT_DIR: synthesises every sound effect and music track as mono
// Ogg Vorbis under OUT_DIR/Sounds/Effects and OUT_DIR/Sounds/Music, then writes
// OUT_DIR/Sounds/.generated. The same files on every run.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Effects.h"
#include "Music.h"
#include "synth/Ogg.h"

namespace {

bool writeAll(const std::vector<soundgen::Recipe>& recipes, const std::filesystem::path& dir,
              float quality) {
    // The folder is the generator's own: a file of an earlier run in another format
    // would stand in for the new one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const soundgen::Recipe& r : recipes) {
        const std::filesystem::path file = dir / (r.name + ".ogg");
        if (!soundgen::writeOgg(file, r.render(), quality)) {
            std::fprintf(stderr, "pj_soundgen: cannot write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pj_soundgen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path sounds = std::filesystem::path(argv[1]) / "Sounds";
    if (!writeAll(soundgen::effectRecipes(), sounds / "Effects", soundgen::kEffectOggQuality))
        return 1;
    if (!writeAll(soundgen::musicRecipes(), sounds / "Music", soundgen::kMusicOggQuality)) return 1;
    std::ofstream(sounds / ".generated") << "pj_soundgen\n";
    return 0;
}
