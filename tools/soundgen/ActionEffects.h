#pragma once
// The sounds of faces and play actions.

#include "synth/Sound.h"

namespace soundgen {

Sound laugh(int variant);           // giggle-like pitch pattern
Sound face(int variant);            // playful blip
Sound rotate(int variant);          // whirr, speeding up (1) or slowing down (2)
Sound suck();                       // rising whoosh-slurp
Sound itemChange();                 // shimmer
Sound back();                       // soft swoosh
Sound bubble();                     // pop
Sound disintegration(int variant);  // gentle crackle of pops

}  // namespace soundgen
