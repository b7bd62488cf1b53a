// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a sound as a mono Ogg Vorbis file. A sound that loops from past its
// start carries its loop in the comments (LOOPSTART and LOOPLENGTH, in
// samples), which the toy reads as it reads a WAV sampler chunk. The same
// sound gives the same bytes.

#include <filesystem>

#include "synth/Sound.h"

namespace soundgen {

// Variable bit rate at these qualities (-0.1 … 1): music stays clean at a
// tenth of its PCM size; effects, short and full of attacks that a lower
// quality smears ahead of their first sample, get the most.
inline constexpr float kMusicOggQuality = 0.1f;
inline constexpr float kEffectOggQuality = 1.0f;

// False when the file cannot be written or the encoder refuses the sound.
bool writeOgg(const std::filesystem::path& file, const Sound& sound, float quality);

}  // namespace soundgen
