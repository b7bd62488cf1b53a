// SPDX-License-Identifier: GPL-3.0-or-later
#include "Compose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "FaceArt.h"
#include "FigureArt.h"
#include "common/FaceTextures.h"

namespace artgen {
namespace {

// Where a face reads best on each figure, in plain cell pixels from the cell's
// centre (y down), and how large it is drawn there.
struct FacePlace {
    std::string_view figure;
    engine::Vec2 offset;
    double size;
};

constexpr FacePlace kFacePlaces[] = {
    {"circle", {0, 0}, 1.0}, {"heart", {0, -8}, 0.9}, {"triangle", {0, 22}, 0.8},
    {"square", {0, 0}, 1.0}, {"star", {0, 8}, 0.75},  {"bean", {0, 0}, 0.75},
    {"flower", {0, 0}, 0.8},
};

FacePlace facePlace(std::string_view figure) {
    for (const FacePlace& place : kFacePlaces)
        if (place.figure == figure) return place;
    throw std::runtime_error("no face place for " + std::string(figure));
}

}  // namespace

const Image& namedImage(const std::vector<Image>& images, std::string_view name) {
    const auto it =
        std::find_if(images.begin(), images.end(), [&](const Image& i) { return i.name == name; });
    // The result refers into the given vector, which must outlive it and stay unchanged while it
    // is in use.
    if (it == images.end()) throw std::runtime_error("no image " + std::string(name));
    return *it;
}

void paintTinted(cairo_t* cr, const Image& image, engine::Vec2 centre, double scale,
                 engine::Color color) {
    // A vector surface keeps an untinted part as strokes: it stays sharp at any size.
    const bool vector = cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE;
    if (vector && color == kWhite) {
        // Straight onto the target: the parts drawn this way (the face's) only
        // paint over what lies below.
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -image.width / 2.0, -image.height / 2.0);
        image.draw(cr);
        cairo_restore(cr);
        return;
    }
    constexpr int kDetail = 2;  // drawn finer than needed, then scaled down
    const Surface surface = render(image, kDetail);
    tint(surface.get(), color);
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale / kDetail, scale / kDetail);
    cairo_set_source_surface(cr, surface.get(), -image.width * kDetail / 2.0,
                             -image.height * kDetail / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintFigure(cairo_t* cr, const FigureLook& look, engine::Vec2 centre, double scale,
                 double degrees) {
    static const std::vector<Image> figures = figureImages();
    static const std::vector<Image> face = faceImages();
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, degrees * M_PI / 180);
    const engine::Vec2 middle(0, 0);
    // The body a little smaller, so that no tinted edge shows outside the border ring.
    paintTinted(cr, namedImage(figures, look.figure + "_body"), middle, scale * 0.98, look.body);
    paintTinted(cr, namedImage(figures, look.figure + "_spot"), middle, scale, look.spot);
    if (look.pattern > 0)
        paintTinted(cr,
                    namedImage(figures, look.figure + "_pattern_" + std::to_string(look.pattern)),
                    middle, scale, look.patternColor);
    paintTinted(cr, namedImage(figures, look.figure + "_border"), middle, scale, look.border);
    if (look.face) {
        const FacePlace place = facePlace(look.figure);
        const double k = scale * place.size;
        const engine::Vec2 at = place.offset * static_cast<float>(scale);
        for (float side : {-1.0f, 1.0f}) {
            const engine::Vec2 eye = at + engine::Vec2(side * 37, -20) * static_cast<float>(k);
            paintTinted(cr, namedImage(face, kOpenEyeTexture), eye, 0.98 * k, kWhite);
            paintTinted(cr, namedImage(face, kPupilTextures.name(1)),
                        eye + engine::Vec2(4, 5) * static_cast<float>(k), 0.98 * k, kWhite);
        }
        paintTinted(cr, namedImage(face, kHappyMouthTextures.name(2)),
                    at + engine::Vec2(0, 41) * static_cast<float>(k), 1.03 * k, kWhite);
    }
    cairo_restore(cr);
}

}  // namespace artgen
