#pragma once
// Sound effects by identifier: SoundId to the name of an effect clip under
// "Sounds/Effects/", with a fresh random variant on every request.

#include <cstdint>
#include <string>

enum class SoundId : std::int32_t {
    None = 0,
    Circle = 10,
    Heart = 20,
    Square = 30,
    Triangle = 40,
    Star = 50,
    Bean = 60,
    Flower = 70,
    Laugh = 1000,
    Face = 1100,
    Rotate = 1200,
    Suck = 1300,
    FigureChange = 1400,
    Back = 1500,
    Bubble = 1600,
    Split = 1700,
    All = 999999,
};

class SoundCatalogue {
public:
    // "Circle_" + a variant from 1 to 4, "Suck_1" …; "" for None, All and any
    // value that is not a member. Draws from engine::Random.
    static std::string effectName(SoundId type);
    static float volume(SoundId type);
};
