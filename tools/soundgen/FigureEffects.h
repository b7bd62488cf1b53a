// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures' own sounds, one timbre per figure.

#include "synth/Sound.h"

namespace soundgen {

Sound circle(int variant);    // soft sine "boop"
Sound heart(int variant);     // warm two-note
Sound square(int variant);    // gentle filtered square
Sound triangle(int variant);  // marimba bar
Sound star(int variant);      // sparkly chime arpeggio
Sound bean(int variant);      // bouncy pitch glide
Sound flower(int variant);    // airy flute

}  // namespace soundgen
