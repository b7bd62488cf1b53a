// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuShapeArt.h"

#include <cmath>

namespace artgen {
namespace {

void disc(cairo_t* cr) {
    constexpr double r = kMenuDiscSide / 2.0;
    // One pixel smaller than the square allows, so the smoothed edge is not cut off.
    cairo_arc(cr, r, r, r - 1, 0, 2 * M_PI);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void rounded(cairo_t* cr) {
    addRoundedSquare(cr, kMenuRoundedSide, kMenuRoundedRadius);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

// A triangle pointing right with round corners: its corners' circles joined
// by their outer tangents, which a stroke with round joins draws exactly.
void play(cairo_t* cr) {
    constexpr double side = kMenuIconSide, corner = 48;
    const double radius = side * 0.34;  // from the centroid to a corner's centre
    // The centroid sits 3% of the side right of the middle. The tip's round corner ends at 0.87 of
    // the side plus 48, so it needs a side of about 370 or more to fit.
    const double cx = side / 2 + side * 0.03, cy = side / 2;
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * M_PI * i / 3;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, kWhite);
    // Half the line lies outside the path, so a width of twice the corner radius adds exactly that
    // radius.
    cairo_set_line_width(cr, 2 * corner);
    // Keeps the path for the stroke, which alone would not cover the middle of a large triangle.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void back(cairo_t* cr) {
    constexpr double side = kMenuIconSide, width = 72;
    const double left = side * 0.2, right = side * 0.8, mid = side / 2, wing = side * 0.26;
    cairo_set_line_width(cr, width);
    setColor(cr, kWhite);
    cairo_move_to(cr, right, mid);
    cairo_line_to(cr, left, mid);
    cairo_move_to(cr, left + wing, mid - wing);
    cairo_line_to(cr, left, mid);
    cairo_line_to(cr, left + wing, mid + wing);
    // The shaft and the head are stroked in one go and meet at the left tip.
    cairo_stroke(cr);
}

}  // namespace

std::vector<Image> menuShapeImages() {
    return {{"disc", kMenuDiscSide, kMenuDiscSide, disc},
            {"rounded", kMenuRoundedSide, kMenuRoundedSide, rounded},
            {"play", kMenuIconSide, kMenuIconSide, play},
            {"back", kMenuIconSide, kMenuIconSide, back}};
}

}  // namespace artgen
