// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page the toy runs in: its size, the browser's languages, and what play
// asks of it (the whole screen, kept awake).

#include <utility>

#include "engine/platform/Environment.h"

namespace engine {

class WebPage {
public:
    // The page's size in CSS pixels, which the canvas fills.
    static std::pair<int, int> size();
    // The same in the screen's own pixels, which the canvas draws in.
    static std::pair<int, int> pixelSize();
    // The locale variables as the browser's languages give them: LANGUAGE lists
    // navigator.languages best first ("de_AT:de:en"), LANG is the first of them.
    static Environment languageEnvironment();
    // Playing fills the screen and holds a screen wake lock where the browser
    // allows it; not playing gives both back.
    static void setPlaying(bool playing);
};

}  // namespace engine
