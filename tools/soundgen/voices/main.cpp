// SPDX-License-Identifier: GPL-3.0-or-later
// pj_voicegen OUT_DIR LANGUAGE: speaks every figure name of the language
// (audio/FigureLines.h) with the language's voice and writes each as mono Ogg
// Vorbis under OUT_DIR/Sounds/Voice/LANGUAGE, by the voice catalogue's names
// ("figure_red_star-ru.ogg"), then writes .generated there. The same files on
// every run.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Friendly.h"
#include "Speech.h"
#include "VoiceLanguage.h"
#include "audio/FigureLines.h"
#include "audio/VoiceCatalogue.h"
#include "synth/Ogg.h"

namespace {

// Speech keeps its consonants clear at this Vorbis quality; most of a line's
// few kilobytes are the stream's headers.
constexpr float kVoiceOggQuality = 0.0f;

struct Line {
    VoiceId id;
    std::string_view name;
};

constexpr Line kLines[] = {
#define PJ_VOICE_LINE(name, value, text) {VoiceId::name, text},
    PJ_VOICE_IDS(PJ_VOICE_LINE)
#undef PJ_VOICE_LINE
};

std::string recordingName(VoiceId id) {
    for (const Line& l : kLines)
        if (l.id == id) return std::string(l.name);
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pj_voicegen OUT_DIR LANGUAGE\n");
        return 2;
    }
    const std::string code = argv[2];
    const soundgen::VoiceLanguage* language = soundgen::findVoiceLanguage(code);
    if (!language) {
        std::fprintf(stderr, "pj_voicegen: no voice table for language %s\n", code.c_str());
        return 2;
    }

    std::vector<std::string> texts, files;
    for (const ColourWord colour : kColourWords) {
        for (const FigureType shape : kFigureTypes) {
            texts.push_back(soundgen::figureName(*language, colour, shape));
            files.push_back(recordingName(figureLine(colour, shape)) + "-" + code + ".ogg");
        }
    }

    // The folder is the generator's own: a line left from an earlier table would play.
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sounds" / "Voice" / code;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto spoken = soundgen::speakAll(*language, texts, dir / ".synthesiser");
    if (!spoken) return 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!soundgen::writeOgg(dir / files[i], soundgen::friendly((*spoken)[i]),
                                kVoiceOggQuality)) {
            std::fprintf(stderr, "pj_voicegen: cannot write %s\n", (dir / files[i]).c_str());
            return 1;
        }
    }
    std::ofstream(dir / ".generated") << "pj_voicegen\n";
    return 0;
}
