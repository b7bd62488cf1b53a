// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Music tracks by identifier: MusicId to the name of a track under "Sounds/Music/".
// The identifiers and their tracks are listed in MusicTracks.h.

#include <string>

#include "audio/MusicTracks.h"

class MusicCatalogue {
public:
    // "autumn_back" for MainMenu and Autumn …; "" for members without a track
    // and for values that are not members.
    static std::string trackName(MusicId type);
    // 0.35 for Africa, 0.3 for every other type.
    static float volume(MusicId type);
};
