#pragma once
// Music tracks by identifier: MUSIC_TYPE to the name of a track under "Sounds/Music/".

#include <cstdint>
#include <string>

enum class MUSIC_TYPE : std::int32_t {
    NONE = 0,
    MAIN_MENU = 1,
    AFRICA = 10,
    AFRICA_QUEST = 11,
    AUTUMN = 20,
    AUTUMN_QUEST = 21,
    SEA = 30,
    SEA_QUEST = 31,
    WINTER = 40,
    WINTER_QUEST = 41,
    BUTTERFLY = 50,
    CABINET_TOYS = 60,
    BUGS = 70,
    PUZZLE_CAR = 80,
    PUZZLE_DINO = 90,
    PUZZLE_CASTLE = 100,
    OCEAN = 1000,
    NATURE = 1001,
    ALL = 999999,
};

class MusicDefine {
public:
    // "autumn_back" for MAIN_MENU and AUTUMN …; "" for members without a track
    // and for values that are not members.
    static std::string GetMusicStrByType(MUSIC_TYPE type);
    // 0.35 for AFRICA, 0.3 for every other type.
    static float GetVolume(MUSIC_TYPE type);
};
