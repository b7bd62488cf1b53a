// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureArt.h"

#include <string>

#include "FigurePatterns.h"
#include "common/FigureOutline.h"

namespace artgen {
namespace {

using Loop = std::vector<engine::Vec2>;

// White to light grey, lit from the upper left, darkening softly towards the
// rim, so that the tint reads as a rounded, lit body.
void drawBody(cairo_t* cr, const Loop& outline) {
    addLoop(cr, outline);
    cairo_clip(cr);
    cairo_pattern_t* light = cairo_pattern_create_radial(-0.16, 0.2, 0, -0.16, 0.2, 0.85);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(light, 0.55, 0.95, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.84, 0.84, 0.84);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);

    const int rims = 10;
    cairo_set_source_rgba(cr, 0.45, 0.45, 0.45, 0.03);
    for (int i = 0; i < rims; ++i) {
        addLoop(cr, outline);
        cairo_set_line_width(cr, 0.14 * (rims - i) / rims);
        cairo_stroke(cr);
    }
}

// A soft white blob: the outline shrunk about the centre, which keeps it
// inside every figure, hollows included.
void drawSpot(cairo_t* cr, const Loop& outline) {
    softBlob(cr, outline, 0.74, 0.46, 0.95, 24);
}

// A stroke twice as wide as the ring, clipped to the outline: its inner half.
void drawBorder(cairo_t* cr, const Loop& outline) {
    addLoop(cr, outline);
    cairo_clip(cr);
    addLoop(cr, outline);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, 2 * kBorderWidth);
    cairo_stroke(cr);
}

// The marks stop a little short of the border ring's inner edge.
void drawPatternImage(cairo_t* cr, const Loop& outline, FigureType type, int number) {
    cairo_push_group(cr);
    addLoop(cr, outline);
    cairo_clip(cr);
    setColor(cr, kWhite);
    drawPattern(cr, type, number);
    // Cleared without the clip, which would leave its soft edge half cleared.
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    addLoop(cr, outline);
    cairo_set_line_width(cr, 2 * kPatternEdge);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

Image figureImage(std::string name, std::function<void(cairo_t*)> draw) {
    return {std::move(name), kFigureCell, kFigureCell, [draw = std::move(draw)](cairo_t* cr) {
                useUnitBox(cr, kFigureCell, kFigureImageOutlineFraction);
                draw(cr);
            }};
}

}  // namespace

std::vector<Image> figureImages() {
    std::vector<Image> images;
    for (FigureType type : kFigureTypes) {
        const std::string name(figureArtName(type));
        const Loop outline = figureOutline(type, kFigureDrawDetail);
        images.push_back(
            figureImage(name + "_body", [outline](cairo_t* cr) { drawBody(cr, outline); }));
        images.push_back(
            figureImage(name + "_spot", [outline](cairo_t* cr) { drawSpot(cr, outline); }));
        images.push_back(
            figureImage(name + "_border", [outline](cairo_t* cr) { drawBorder(cr, outline); }));
        for (int number = 1; number <= kPatternsPerFigure; ++number)
            images.push_back(figureImage(name + "_pattern_" + std::to_string(number),
                                         [outline, type, number](cairo_t* cr) {
                                             drawPatternImage(cr, outline, type, number);
                                         }));
    }
    return images;
}

}  // namespace artgen
