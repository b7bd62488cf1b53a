#pragma once
// A named sound and how to make it.

#include <functional>
#include <string>

#include "synth/Sound.h"

namespace soundgen {

// Every generated sound peaks here (dBFS): loud enough, with room to mix.
constexpr double kPeakDb = -6.0;

struct Recipe {
    std::string name;  // file name without extension ("Circle_1", "autumn_back")
    std::function<Sound()> render;
};

}  // namespace soundgen
