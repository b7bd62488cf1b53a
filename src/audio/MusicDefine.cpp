/*
 * Maps a music type to a track name and a playback level with two independent stateless lookups,
 * so a type without a track still gets a level.
 */
#include "audio/MusicDefine.h"

std::string MusicDefine::GetMusicStrByType(MUSIC_TYPE type) {
    switch (type) {
        case MUSIC_TYPE::MAIN_MENU:
        case MUSIC_TYPE::AUTUMN:
            return "autumn_back";
        case MUSIC_TYPE::AFRICA:
            return "africa_back";
        case MUSIC_TYPE::AFRICA_QUEST:
            return "africa_play";
        case MUSIC_TYPE::AUTUMN_QUEST:
            return "autumn_play";
        case MUSIC_TYPE::SEA:
            return "sea_back";
        case MUSIC_TYPE::SEA_QUEST:
            return "sea_play";
        case MUSIC_TYPE::WINTER:
            return "winter_back";
        case MUSIC_TYPE::WINTER_QUEST:
            return "winter_play";
        default:
            return "";
    }
}

// The comparison is exact, so AFRICA_QUEST stays at 0.3 although it belongs to the same theme.
float MusicDefine::GetVolume(MUSIC_TYPE type) {
    return type == MUSIC_TYPE::AFRICA ? 0.35f : 0.3f;
}
