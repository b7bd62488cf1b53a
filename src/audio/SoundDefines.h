#pragma once
// Sound effects by identifier: SOUND_TYPE to the name of an effect clip under
// "Sounds/Effects/", with a fresh random variant on every request.

#include <cstdint>
#include <string>

enum class SOUND_TYPE : std::int32_t {
    NONE = 0,
    CIRCLE = 10,
    HART = 20,
    SQUARE = 30,
    TRIANGLE = 40,
    STAR = 50,
    BEAN = 60,
    FLOWER = 70,
    LAUGHT = 1000,
    FACE = 1100,
    ROTATE = 1200,
    SUCK = 1300,
    ITEM_CHANGE = 1400,
    BACK = 1500,
    BUBBLE = 1600,
    DISINTEGRATION = 1700,
    ALL = 999999,
};

class SoundDefines {
public:
    // "Circle_" + a variant from 1 to 4, "Suck_1" …; "" for NONE, ALL and any
    // value that is not a member. Draws from engine::Random.
    static std::string GetSoundStrByType(SOUND_TYPE type);
    static float GetVolume(SOUND_TYPE type);
};
