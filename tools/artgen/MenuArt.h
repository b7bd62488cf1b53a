// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen's pictures, single images under "Images/" sized for a 4K
// screen (they are loaded by their own paths, so no "@2x" variant is used):
// the toy's name lettered in each language and three soft backgrounds with
// figures scattered near their edges, the middle left calm for the menu.

#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "config/Message.h"

namespace artgen {

inline constexpr int kTitleWidth = 2400, kTitleHeight = 1000;
inline constexpr int kBackgroundWidth = 3840, kBackgroundHeight = 2160;

// The title's words, translated like the toy's captions.
Message titleMessage();
// "menu_title-<language>": `text` (the title message in that language, "\n"
// between lines) lettered on a transparent ground.
Image titleImage(std::string_view language, std::string text);
// "menu_bg_1" … "menu_bg_3": sky, meadow and sunset, each at half the
// background size (for screens up to 1920 x 1080) with its "@2x" at the full.
std::vector<Image> backgroundImages();

}  // namespace artgen
