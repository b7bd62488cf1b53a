#pragma once
// A named sound and how to make it.

#include <functional>
#include <string>

#include "synth/Sound.h"

namespace soundgen {

// Every effect is this loud in its loudest 400 ms (LUFS), so that no family
// stands out of the others; each keeps its own peak.
constexpr double kEffectLoudness = -18.0;
// Every music track is this loud over its whole loop (integrated LUFS).
constexpr double kMusicLoudness = -20.0;
// Every voice line in its loudest 400 ms. Speech fills its window less than an
// effect's attack does, and effects overlap in play: at the effects' own level
// the names measured 4 LU under the effects in a recorded play, and 3 LU more
// brings them level with the effects there.
constexpr double kVoiceLoudness = kEffectLoudness + 3.0;

struct Recipe {
    std::string name;  // file name without extension ("Circle_1", "autumn_back")
    std::function<Sound()> render;
};

}  // namespace soundgen
