#pragma once
// Writes a sound as a mono Ogg Vorbis file. A sound that loops from past its
// start carries its loop in the comments (LOOPSTART and LOOPLENGTH, in
// samples), as the WAV sampler chunk does. The same sound gives the same bytes.

#include <filesystem>

#include "synth/Sound.h"

namespace soundgen {

// Variable bit rate at this quality (-0.1 … 1): music stays clean at a tenth
// of its PCM size.
inline constexpr float kOggQuality = 0.1f;

// False when the file cannot be written or the encoder refuses the sound.
bool writeOgg(const std::filesystem::path& file, const Sound& sound);

}  // namespace soundgen
