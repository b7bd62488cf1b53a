// SPDX-License-Identifier: GPL-3.0-or-later
#include "Espeak.h"

#include <espeak-ng/speak_lib.h>

#include <string>
#include <vector>

namespace soundgen {
namespace {

// Turns text into samples through the library's callback, which appends each batch to a vector
// owned by the speaking call. That vector travels as user data, so it must outlive the synthesis.
// Dividing by 32768 maps 16-bit samples into [-1, 1).
int collect(short* samples, int count, espeak_EVENT* events) {
    auto* out = static_cast<std::vector<float>*>(events->user_data);
    for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(samples[i]) / 32768.0f);
    return 0;  // go on
}

}  // namespace

Espeak::Espeak() {
    // Returns the sample rate, or a negative error; DONT_EXIT keeps missing data from ending the
    // whole process.
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate_ > 0) espeak_SetSynthCallback(collect);
}

Espeak::~Espeak() {
    if (rate_ > 0) espeak_Terminate();
}

std::optional<Sound> Espeak::speak(std::string_view text, const EspeakVoice& voice) {
    if (!ok()) return std::nullopt;
    if (espeak_SetVoiceByName(std::string(voice.name).c_str()) != EE_OK) return std::nullopt;
    // The final 0 makes each value absolute rather than relative to the current one.
    espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.pitchRange, 0);

    std::vector<float> samples;
    const std::string line(text);
    if (espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &samples) != EE_OK)
        return std::nullopt;
    if (espeak_Synchronize() != EE_OK || samples.empty()) return std::nullopt;
    return Sound{.rate = rate_, .samples = std::move(samples)};
}

}  // namespace soundgen
