// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of one language spoken by its voice, whichever synthesiser that is.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "VoiceLanguage.h"
#include "synth/Sound.h"

namespace soundgen {

// Every text, in order, as the synthesiser gives it; none (with the reason on
// stderr) when one cannot be spoken. `workDir` is the synthesiser's to use and
// is gone afterwards.
std::optional<std::vector<Sound>> speakAll(const VoiceLanguage& language,
                                           const std::vector<std::string>& texts,
                                           const std::filesystem::path& workDir);

}  // namespace soundgen
