#pragma once
// Writes a sound as a 16-bit mono PCM WAV file.

#include <filesystem>

#include "synth/Sound.h"

namespace soundgen {

// False when the file cannot be written.
bool writeWav(const std::filesystem::path& file, const Sound& sound);

}  // namespace soundgen
