// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lettering in the figures' style: rounded letters (Comfortaa Bold, set by
// pango; KacstOne for Arabic, WenQuanYi Micro Hei for Chinese and Japanese),
// each in a figure colour (a word of joined Arabic letters in one), lit from the top and ringed by
// a darker border, on one white sticker outline with a soft shadow, bouncing a little along the
// line as if they were figures themselves.

#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// One letter's colours: its face, the light at its top and its border ring.
struct LetterColors {
    engine::Color face, light, border;
};

struct LetteringDef {
    std::string text;                  // UTF-8; "\n" starts a new line
    double emPixels = 100;             // the font's size
    double lineSpacing = 0.95;         // line to line, in em
    std::vector<LetterColors> colors;  // letter after letter, round again; spaces skipped
    double bounce = 0.05;              // up and down along the line, in em
    double tilt = 5;                   // the most a letter leans, degrees
};

// The size of the lettering's box (outline and shadow included), pixels.
engine::Vec2 letteringSize(const LetteringDef& def);

// Draws the lettering centred on `centre` (pixels), every line centred.
// Throws when the font is not installed (a stand-in would change every
// picture) or no installed font has one of the letters.
void paintLettering(cairo_t* cr, const LetteringDef& def, engine::Vec2 centre);

}  // namespace artgen
