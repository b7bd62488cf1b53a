#include "AppImages.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "FaceArt.h"
#include "FigureArt.h"

namespace artgen {
namespace {

const Image& named(const std::vector<Image>& images, std::string_view name) {
    const auto it =
        std::find_if(images.begin(), images.end(), [&](const Image& i) { return i.name == name; });
    if (it == images.end()) throw std::runtime_error("no image " + std::string(name));
    return *it;
}

// Draws `image` tinted, centred on `centre`, at `scale` times its plain size.
void paintTinted(cairo_t* cr, const Image& image, engine::Vec2 centre, double scale,
                 engine::Color color) {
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

void tile(cairo_t* cr) {
    const double side = kIconSide, r = 52;
    cairo_new_sub_path(cr);
    cairo_arc(cr, side - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, side - r, side - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, side - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, side);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.22, 0.55, 0.95);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void icon(cairo_t* cr) {
    tile(cr);
    const std::vector<Image> figures = figureImages();
    const std::vector<Image> face = faceImages();
    const engine::Vec2 middle(kIconSide / 2.0f, kIconSide / 2.0f + 4);
    const double size = 0.92;
    paintTinted(cr, named(figures, "circle_body"), middle, size * 0.98, {1.0f, 0.76f, 0.18f});
    paintTinted(cr, named(figures, "circle_spot"), middle, size, {1.0f, 0.9f, 0.5f});
    paintTinted(cr, named(figures, "circle_border"), middle, size, {0.95f, 0.48f, 0.1f});
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vec2 eye = middle + engine::Vec2(side * 34, -18);
        paintTinted(cr, named(face, "white_eye_small"), eye, 0.9, kWhite);
        paintTinted(cr, named(face, "pupil_1"), eye + engine::Vec2(4, 5), 0.9, kWhite);
    }
    paintTinted(cr, named(face, "happy_2"), middle + engine::Vec2(0, 38), 0.95, kWhite);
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
