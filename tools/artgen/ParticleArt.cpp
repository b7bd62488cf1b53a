// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParticleArt.h"

#include <cmath>

namespace artgen {
namespace {

// Paints white pictures in which alpha alone carries the shape: a soft glow, a glow under a
// four-pointed sparkle, and a thin ring with highlights. The list built at the end pairs each name
// and cell size with its painter, which draws on whatever cairo context it is handed. The painters
// work around the cell's middle, at (32, 32).
constexpr double kMiddle = kParticleCell / 2.0;

// White fading out from `centre` to nothing at `radius`, following `stops`
// of (offset, alpha).
void glow(cairo_t* cr, double radius, std::initializer_list<std::pair<double, double>> stops) {
    cairo_pattern_t* gradient =
        cairo_pattern_create_radial(kMiddle, kMiddle, 0, kMiddle, kMiddle, radius);
    for (auto [offset, alpha] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, offset, 1, 1, 1, alpha);
    // The context takes its own reference to the gradient, so ours can be dropped after the fill.
    cairo_set_source(cr, gradient);
    cairo_arc(cr, kMiddle, kMiddle, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void puff(cairo_t* cr) {
    glow(cr, 31, {{0, 1}, {0.35, 0.85}, {0.7, 0.35}, {1, 0}});
}

void sparkle(cairo_t* cr) {
    glow(cr, 24, {{0, 0.55}, {0.5, 0.18}, {1, 0}});
    addSparkle(cr, {kMiddle, kMiddle}, 30, 0.2);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

// A thin-walled bubble: a faint inside, a bright ring and a gleam.
void burst(cairo_t* cr) {
    cairo_arc(cr, kMiddle, kMiddle, 25, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
    // Preserving the path leaves the circle for the ring's stroke, whose outer edge at 25 + 2.25 =
    // 27.25 stays inside the half cell of 32.
    cairo_fill_preserve(cr);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kMiddle, kMiddle, 17, 1.15 * M_PI, 1.42 * M_PI);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, kMiddle + 3, kMiddle - 17, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace

std::vector<Image> particleImages() {
    return {{"particle_puff", kParticleCell, kParticleCell, puff},
            {"particle_sparkle", kParticleCell, kParticleCell, sparkle},
            {"particle_burst", kParticleCell, kParticleCell, burst}};
}

}  // namespace artgen
