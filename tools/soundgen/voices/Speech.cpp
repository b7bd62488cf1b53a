// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speech.h"

#include <cstdio>

#include "Espeak.h"
#include "Festival.h"

namespace soundgen {
namespace {

// Turns a language's texts into sounds through one overload per synthesiser, chosen by the type of
// voice the language holds; both give a single optional for the whole batch.
std::optional<std::vector<Sound>> speakWith(const EspeakVoice& voice,
                                            const std::vector<std::string>& texts,
                                            const std::filesystem::path&) {
    Espeak espeak;
    if (!espeak.ok()) {
        std::fprintf(stderr, "pj_voicegen: espeak-ng cannot start\n");
        return std::nullopt;
    }
    std::vector<Sound> sounds;
    for (const std::string& text : texts) {
        auto spoken = espeak.speak(text, voice);
        // One failure drops the sounds already made, so a returned vector has one sound per text,
        // in order; main pairs them with file names by index.
        if (!spoken) {
            // The name is a string_view, which need not end in a null as %s requires, hence the
            // copy.
            std::fprintf(stderr, "pj_voicegen: espeak-ng cannot speak \"%s\" with %s\n",
                         text.c_str(), std::string(voice.name).c_str());
            return std::nullopt;
        }
        sounds.push_back(std::move(*spoken));
    }
    return sounds;
}

std::optional<std::vector<Sound>> speakWith(const FestivalVoice& voice,
                                            const std::vector<std::string>& texts,
                                            const std::filesystem::path& workDir) {
    auto sounds = festivalSpeak(texts, voice, workDir);
    // Runs whether or not speaking succeeded; main places this folder inside the output folder.
    std::filesystem::remove_all(workDir);
    return sounds;
}

}  // namespace

std::optional<std::vector<Sound>> speakAll(const VoiceLanguage& language,
                                           const std::vector<std::string>& texts,
                                           const std::filesystem::path& workDir) {
    // A new alternative in SpeechVoice will not compile here until it has its own speakWith.
    return std::visit([&](const auto& voice) { return speakWith(voice, texts, workDir); },
                      language.voice);
}

}  // namespace soundgen
