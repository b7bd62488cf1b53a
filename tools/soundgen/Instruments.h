// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instruments of the music tracks, each a single note (or hit) at full
// strength at the music rate; the composer sets the loudness when it mixes.

#include <cstdint>

#include "synth/Sound.h"

namespace soundgen {

constexpr int kMusicRate = 22050;

Sound marimba(double midi);
Sound kalimba(double midi);
Sound celesta(double midi);
Sound flute(double midi, double seconds);
// Warm, slow chord voice: detuned pair with a long attack and release.
Sound pad(double midi, double seconds);
Sound bass(double midi, double seconds);
Sound shaker(std::uint64_t seed);
Sound logDrum(double midi);

}  // namespace soundgen
