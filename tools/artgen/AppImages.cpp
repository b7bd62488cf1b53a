// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppImages.h"

#include <cmath>

#include "Compose.h"
#include "FaceArt.h"
#include "FigureArt.h"
#include "common/FaceTextures.h"

namespace artgen {
namespace {

// Paints the app icon and the plain white cover, each handed out as an Image that pairs a size
// with a drawing function. The icon is built from back to front, tile, figure body, spot, border,
// eyes and mouth, so the order of the calls decides what covers what.
void tile(cairo_t* cr) {
    const double side = kIconSide;
    addRoundedSquare(cr, side, 52);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, side);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.22, 0.55, 0.95);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this gives up only ours.
    cairo_pattern_destroy(sky);
}

void icon(cairo_t* cr) {
    tile(cr);
    const std::vector<Image> figures = figureImages();
    const std::vector<Image> face = faceImages();
    // Cairo's y axis points down, so the 4 lowers the whole face a little.
    const engine::Vec2 middle(kIconSide / 2.0f, kIconSide / 2.0f + 4);
    const double size = 0.92;
    paintTinted(cr, namedImage(figures, "circle_body"), middle, size * 0.98, {1.0f, 0.76f, 0.18f});
    paintTinted(cr, namedImage(figures, "circle_spot"), middle, size, {1.0f, 0.9f, 0.5f});
    paintTinted(cr, namedImage(figures, "circle_border"), middle, size, {0.95f, 0.48f, 0.1f});
    for (float side : {-1.0f, 1.0f}) {
        // The eyes sit at x = 94 and 162, both at y = 114.
        const engine::Vec2 eye = middle + engine::Vec2(side * 34, -18);
        paintTinted(cr, namedImage(face, kOpenEyeTexture), eye, 0.9, kWhite);
        paintTinted(cr, namedImage(face, kPupilTextures.name(1)), eye + engine::Vec2(4, 5), 0.9,
                    kWhite);
    }
    paintTinted(cr, namedImage(face, kHappyMouthTextures.name(2)), middle + engine::Vec2(0, 38),
                0.95, kWhite);
}

void empty(cairo_t* cr) {
    setColor(cr, kWhite);
    cairo_paint(cr);
}

}  // namespace

Image emptyImage() {
    return {"Empty", kEmptySide, kEmptySide, empty};
}

Image iconImage() {
    return {"icon", kIconSide, kIconSide, icon};
}

}  // namespace artgen
