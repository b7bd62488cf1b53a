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
// Every voice line is as loud as an effect, measured the same way: a name
// spoken over a touch's sound is heard as clearly as the sound.
constexpr double kVoiceLoudness = kEffectLoudness;

struct Recipe {
    std::string name;  // file name without extension ("Circle_1", "autumn_back")
    std::function<Sound()> render;
};

}  // namespace soundgen
