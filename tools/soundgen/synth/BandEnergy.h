// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a sound's energy spreads over frequency: Hann-windowed frames, their
// power spectra summed.

#include "synth/Sound.h"

namespace soundgen {

// The share (0..1) of the sound's energy between lowHz and highHz; 0 for silence.
double bandEnergyShare(const Sound& sound, double lowHz, double highHz);

}  // namespace soundgen
