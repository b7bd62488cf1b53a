#pragma once
// Writes a sound as a 16-bit mono PCM WAV file; a sound that loops from past
// its start also gets a sampler chunk that marks where its repeats begin.

#include <filesystem>

#include "synth/Sound.h"

namespace soundgen {

// False when the file cannot be written.
bool writeWav(const std::filesystem::path& file, const Sound& sound);

}  // namespace soundgen
