#pragma once
// Sound effects by identifier: SoundId to the name of an effect clip under
// "Sounds/Effects/", with a fresh random variant on every request. The effects
// themselves are listed in SoundEffects.h.

#include <string>

#include "audio/SoundEffects.h"

class SoundCatalogue {
public:
    // "Circle_" + a variant from 1 to 4, "Suck_1" …; "" for None, All and any
    // value that is not a member. Draws from engine::Random.
    static std::string effectName(SoundId type);
    static float volume(SoundId type);
};
