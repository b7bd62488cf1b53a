// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech from espeak-ng, in this process: the library is linked rather than
// its program run, so the build does not depend on what PATH finds, no
// temporary files pass between the two, and a failure is a return value.
// espeak-ng keeps global state: one Espeak at a time in a process.

#include <optional>
#include <string_view>

#include "VoiceLanguage.h"
#include "synth/Sound.h"

namespace soundgen {

class Espeak {
public:
    // False from ok() when espeak-ng or its data cannot be loaded.
    Espeak();
    ~Espeak();
    Espeak(const Espeak&) = delete;
    Espeak& operator=(const Espeak&) = delete;

    bool ok() const { return rate_ > 0; }
    // The text spoken by the voice at espeak-ng's own rate; none when the voice
    // is missing or the synthesis fails.
    std::optional<Sound> speak(std::string_view text, const EspeakVoice& voice);

private:
    int rate_ = 0;
};

}  // namespace soundgen
