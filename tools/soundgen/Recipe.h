// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named sound and how to make it.

#include <functional>
#include <string>

#include "synth/Sound.h"

namespace soundgen {

// Every effect is this loud in its loudest 400 ms (LUFS), so that no family
// stands out of the others; each keeps its own peak.
constexpr double kEffectLoudness = -26.0;
// Every music track is this loud over its whole loop (integrated LUFS).
constexpr double kMusicLoudness = -18.5;
// Every voice line in its loudest 400 ms, set so that in a recorded play the
// names sound as loud as the effects: an effect is a short attack that fills
// little of its window and plays at a varied level, a name fills its window
// with speech, and at the effects' own level the names measured 1.5 LU above them.
constexpr double kVoiceLoudness = kEffectLoudness - 1.5;

struct Recipe {
    std::string name;  // file name without extension ("Circle_1", "autumn_back")
    std::function<Sound()> render;
};

}  // namespace soundgen
