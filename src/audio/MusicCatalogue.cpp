// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/MusicCatalogue.h"

// Copies track names out of the shared table and sets the music volumes.
std::string MusicCatalogue::trackName(MusicId type) {
    return std::string(musicTrack(type));
}

float MusicCatalogue::volume(MusicId type) {
    return type == MusicId::Africa ? 0.35f : 0.3f;
}
