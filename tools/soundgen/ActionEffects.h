// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds of faces and play actions.

#include "synth/Sound.h"

namespace soundgen {

Sound laugh(int variant);           // giggle-like pitch pattern
Sound face(int variant);            // playful blip
Sound rotate(int variant);          // whirr, speeding up (1) or slowing down (2)
Sound suck(int variant);            // rising whoosh-slurp
Sound itemChange(int variant);      // shimmer, a pentatonic run up or down
Sound back(int variant);            // soft low hum
Sound bubble(int variant);          // pop
Sound disintegration(int variant);  // gentle crackle of pops

}  // namespace soundgen
