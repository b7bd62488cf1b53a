// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects by identifier: SoundId to the name of an effect clip under
// "Sounds/Effects/", its variants and how closely it may follow itself. The
// effects themselves are listed in SoundEffects.h.

#include <string>

#include "audio/SoundEffects.h"

class SoundCatalogue {
public:
    // "Circle_" + a variant from 1 to 4, "Suck_" + one from 1 to 4 …; "" for None, All and any
    // value that is not a member. Draws from engine::Random.
    static std::string effectName(SoundId type);
    // The name of variant `variant` (1 to variants(type)); the one name of an
    // effect without variants.
    static std::string effectName(SoundId type, int variant);
    // 0 for an effect with one clip, and for values that are not members.
    static int variants(SoundId type);
    static float volume(SoundId type);
    // Seconds on the fixed-step clock before the effect may start again: a burst
    // of the same sound is heard as one.
    static float minInterval(SoundId type);
};
