#pragma once
// Music tracks by identifier: MusicId to the name of a track under "Sounds/Music/".

#include <cstdint>
#include <string>

enum class MusicId : std::int32_t {
    None = 0,
    MainMenu = 1,
    Africa = 10,
    AfricaQuest = 11,
    Autumn = 20,
    AutumnQuest = 21,
    Sea = 30,
    SeaQuest = 31,
    Winter = 40,
    WinterQuest = 41,
    Butterfly = 50,
    CabinetToys = 60,
    Bugs = 70,
    PuzzleCar = 80,
    PuzzleDino = 90,
    PuzzleCastle = 100,
    Ocean = 1000,
    Nature = 1001,
    All = 999999,
};

class MusicCatalogue {
public:
    // "autumn_back" for MainMenu and Autumn …; "" for members without a track
    // and for values that are not members.
    static std::string trackName(MusicId type);
    // 0.35 for Africa, 0.3 for every other type.
    static float volume(MusicId type);
};
