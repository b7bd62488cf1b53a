// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures composed from the generated images: a figure with its face drawn
// exactly as it is drawn in play (tinted body, spot, border, pattern and face
// parts), for the icon and the menu pictures.

#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

namespace artgen {

// The image of that name; throws when there is none.
const Image& namedImage(const std::vector<Image>& images, std::string_view name);

// Draws `image` tinted, centred on `centre`, at `scale` times its plain size.
void paintTinted(cairo_t* cr, const Image& image, engine::Vec2 centre, double scale,
                 engine::Color color);

// One figure as the play scene shows it. Sizes are in figure cells: a scale of
// 1 draws the figure cell at its plain size (kFigureCell pixels).
struct FigureLook {
    std::string figure = "circle";  // the art name: "circle", "heart" …
    engine::Color body{1, 1, 1}, spot{1, 1, 1}, border{1, 1, 1};
    int pattern = 0;  // 1 or 2 draws that pattern, 0 none
    engine::Color patternColor{1, 1, 1};
    bool face = true;
};

// Draws `look` centred on `centre` (pixels), turned by `degrees` clockwise.
// The face sits where the figure's middle reads best and stays upright.
void paintFigure(cairo_t* cr, const FigureLook& look, engine::Vec2 centre, double scale,
                 double degrees);

}  // namespace artgen
