// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech from Festival. Its voices have no library interface worth linking, so
// its program (found when the build is configured) runs once for all the lines
// of a language: a script written into a folder of the caller's names each
// line and the file to save it in, and the recordings are read back from there.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "VoiceLanguage.h"
#include "synth/Sound.h"

namespace soundgen {

// Every text spoken by the voice, in order; none (with the reason on stderr)
// when the program fails or a recording is missing or not 16-bit mono PCM.
std::optional<std::vector<Sound>> festivalSpeak(const std::vector<std::string>& texts,
                                                const FestivalVoice& voice,
                                                const std::filesystem::path& workDir);

}  // namespace soundgen
