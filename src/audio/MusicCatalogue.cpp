/*
 * Maps a music identifier to a track name and a playback level with two independent stateless
 * lookups, so a type without a track still gets a level.
 */
#include "audio/MusicCatalogue.h"

std::string MusicCatalogue::trackName(MusicId type) {
    switch (type) {
        case MusicId::MainMenu:
        case MusicId::Autumn:
            return "autumn_back";
        case MusicId::Africa:
            return "africa_back";
        case MusicId::AfricaQuest:
            return "africa_play";
        case MusicId::AutumnQuest:
            return "autumn_play";
        case MusicId::Sea:
            return "sea_back";
        case MusicId::SeaQuest:
            return "sea_play";
        case MusicId::Winter:
            return "winter_back";
        case MusicId::WinterQuest:
            return "winter_play";
        default:
            return "";
    }
}

// The quest track is not raised with its background track: AfricaQuest stays at 0.3.
float MusicCatalogue::volume(MusicId type) {
    return type == MusicId::Africa ? 0.35f : 0.3f;
}
