// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every music identifier and its track, written once: the catalogue plays these
// tracks, the sound generator makes exactly the tracks named here, and the
// tests hold both to this list. Header only, so that the generator reads it
// without linking the audio module.

#include <cstdint>
#include <string_view>

// Identifier, value and the name of its track under "Sounds/Music/" ("" for
// none). Several identifiers may share a track. The track names are resource
// names.
#define PJ_MUSIC_IDS(X)               \
    X(None, 0, "")                    \
    X(MainMenu, 1, "autumn_back")     \
    X(Africa, 10, "africa_back")      \
    X(AfricaQuest, 11, "africa_play") \
    X(Autumn, 20, "autumn_back")      \
    X(AutumnQuest, 21, "autumn_play") \
    X(Sea, 30, "sea_back")            \
    X(SeaQuest, 31, "sea_play")       \
    X(Winter, 40, "winter_back")      \
    X(WinterQuest, 41, "winter_play") \
    X(Butterfly, 50, "")              \
    X(CabinetToys, 60, "")            \
    X(Bugs, 70, "")                   \
    X(PuzzleCar, 80, "")              \
    X(PuzzleDino, 90, "")             \
    X(PuzzleCastle, 100, "")          \
    X(Ocean, 1000, "")                \
    X(Nature, 1001, "")               \
    X(All, 999999, "")

enum class MusicId : std::int32_t {
#define PJ_MUSIC_ID_ENUMERATOR(id, value, track) id = value,
    PJ_MUSIC_IDS(PJ_MUSIC_ID_ENUMERATOR)
#undef PJ_MUSIC_ID_ENUMERATOR
};

struct MusicEntry {
    MusicId id;
    std::string_view track;  // "" for none
};

inline constexpr MusicEntry kMusicEntries[] = {
#define PJ_MUSIC_ENTRY(id, value, track) {MusicId::id, track},
    PJ_MUSIC_IDS(PJ_MUSIC_ENTRY)
#undef PJ_MUSIC_ENTRY
};

// The track of `type`; "" for members without one and values that are not members.
constexpr std::string_view musicTrack(MusicId type) {
    for (const MusicEntry& e : kMusicEntries)
        if (e.id == type) return e.track;
    return "";
}
