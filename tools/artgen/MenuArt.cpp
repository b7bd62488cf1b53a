// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Compose.h"
#include "FigureArt.h"
#include "Lettering.h"
#include "engine/core/Pcg32.h"

namespace artgen {
namespace {

engine::Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// The figures' own colours (outer, inner, border, pattern), as the colour table has them.
struct Paint {
    engine::Color outer, inner, border, pattern;
};
const Paint kPaints[] = {
    {rgb(255, 210, 40), rgb(255, 240, 150), rgb(235, 150, 0), rgb(255, 120, 40)},     // yellow
    {rgb(240, 70, 60), rgb(255, 150, 135), rgb(180, 30, 30), rgb(255, 220, 120)},     // red
    {rgb(50, 170, 245), rgb(150, 215, 255), rgb(20, 100, 190), rgb(255, 255, 255)},   // blue
    {rgb(100, 200, 90), rgb(180, 235, 160), rgb(40, 130, 50), rgb(255, 240, 110)},    // green
    {rgb(165, 90, 210), rgb(215, 170, 240), rgb(100, 40, 150), rgb(255, 200, 240)},   // purple
    {rgb(255, 150, 30), rgb(255, 205, 130), rgb(215, 90, 10), rgb(255, 250, 200)},    // orange
    {rgb(255, 110, 170), rgb(255, 190, 220), rgb(205, 40, 110), rgb(255, 255, 255)},  // pink
};
constexpr int kPaintCount = static_cast<int>(std::size(kPaints));

// Builds a figure's look from a palette index. The index wraps round, so 7 gives yellow again; it
// must not be negative, because % would then give a negative index.
FigureLook look(std::string figure, int paint, int pattern, bool face) {
    const Paint& p = kPaints[paint % kPaintCount];
    return {std::move(figure), p.outer, p.inner, p.border, pattern, p.pattern, face};
}

// --- the title ---

std::vector<LetterColors> letterColors() {
    std::vector<LetterColors> colors;
    // Neighbours always differ: red, blue, yellow, green, pink, orange, purple.
    for (int i : {1, 2, 0, 3, 6, 5, 4}) {
        const Paint& p = kPaints[i];
        // The palette's inner colour becomes the light at the letter's top; the pattern colour is
        // not used for letters.
        colors.push_back({p.outer, p.inner, p.border});
    }
    return colors;
}

void title(cairo_t* cr, const std::string& text) {
    // Room for the figures at the sides; the lettering takes the largest size that fits between.
    const double side = 260;
    LetteringDef def{.text = text, .emPixels = 100, .colors = letterColors()};
    const engine::Vec2 unit = letteringSize(def);
    def.emPixels =
        std::min((kTitleWidth - 2 * side) / unit.x, (kTitleHeight - 60.0) / unit.y) * 100;
    const engine::Vec2 middle(kTitleWidth / 2.0f, kTitleHeight / 2.0f);
    paintLettering(cr, def, middle);

    // Figures peeking in at the ends of the name, as if tumbling out of the jar.
    const engine::Vec2 half = letteringSize(def) * 0.5f;
    paintFigure(cr, look("circle", 0, 0, true), middle + engine::Vec2(-half.x - 30, half.y * 0.35f),
                1.0, -12);
    paintFigure(cr, look("heart", 6, 0, true), middle + engine::Vec2(half.x + 20, -half.y * 0.4f),
                0.85, 14);
    paintFigure(cr, look("star", 2, 0, false), middle + engine::Vec2(half.x + 70, half.y * 0.45f),
                0.5, 20);
}

// --- the backgrounds ---

struct Ground {
    const char* name;
    engine::Color top, bottom;
    std::uint64_t seed;
};

// Each name becomes the image's name, and each seed fixes the stream of random numbers for that
// background.
const Ground kGrounds[] = {
    {"menu_bg_1", rgb(196, 232, 255), rgb(140, 204, 250), 11},  // sky
    {"menu_bg_2", rgb(222, 246, 206), rgb(160, 222, 160), 23},  // meadow
    {"menu_bg_3", rgb(255, 234, 214), rgb(255, 190, 208), 37},  // sunset
};

// The random numbers of one background. Every call moves the stream on, so the order and number of
// calls are part of the picture.
class Draws {
public:
    // The seed shifts the generator's starting state, and the product simply wraps round in
    // unsigned arithmetic.
    explicit Draws(std::uint64_t seed) { rng_.state += seed * 0x9e3779b97f4a7c15ULL; }
    // A value from a to b.
    double between(double a, double b) { return a + (b - a) * (rng_.next() / 4294967295.0); }
    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    int below(int n) { return static_cast<int>(rng_.next() % static_cast<std::uint32_t>(n)); }

private:
    engine::Pcg32 rng_;
};

// Big soft circles of light, far behind everything.
void glow(cairo_t* cr, Draws& draws) {
    for (int i = 0; i < 9; ++i) {
        const double x = draws.between(0, kBackgroundWidth),
                     y = draws.between(0, kBackgroundHeight);
        const double r = draws.between(260, 620);
        cairo_pattern_t* light = cairo_pattern_create_radial(x, y, 0, x, y, r);
        // The light falls quickly to about a third of its strength at 0.7 of the radius, then
        // fades to nothing at the rim, so the circle shows no edge. Where circles overlap, their
        // light builds up.
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.34);
        cairo_pattern_add_color_stop_rgba(light, 0.7, 1, 1, 1, 0.12);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
        cairo_set_source(cr, light);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context keeps its own reference to the source pattern, so this only gives up ours.
        cairo_pattern_destroy(light);
    }
}

// Small white dots and rings, like bubbles in the jar.
void bubbles(cairo_t* cr, Draws& draws) {
    for (int i = 0; i < 46; ++i) {
        const double x = draws.between(0, kBackgroundWidth),
                     y = draws.between(0, kBackgroundHeight);
        const double r = draws.between(10, 34);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, draws.between(0.25, 0.5));
        // Every third bubble is a ring, which makes 16 rings and 30 filled dots. The ring's line
        // grows with the bubble: a radius of 20 gives a line of 7.
        if (i % 3 == 0) {
            cairo_set_line_width(cr, r * 0.35);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
}

struct Placed {
    engine::Vec2 at;
    double radius;
};

// Figures scattered near the edges, none in the calm middle, none on another.
void figures(cairo_t* cr, Draws& draws) {
    static const char* const kFigures[] = {"circle", "heart", "triangle", "square",
                                           "star",   "bean",  "flower"};
    std::vector<Placed> placed;
    int made = 0;
    // The limit on attempts guarantees an end even when no free place is left; the picture then
    // has fewer than 14 figures.
    for (int attempt = 0; attempt < 4000 && made < 14; ++attempt) {
        // Centres may lie up to 60 pixels outside the picture, so some figures are cut by its
        // edge.
        const engine::Vec2 at(static_cast<float>(draws.between(-60, kBackgroundWidth + 60)),
                              static_cast<float>(draws.between(-60, kBackgroundHeight + 60)));
        const double scale = draws.between(0.9, 1.7);
        const double radius = 0.5 * kFigureCell * scale;
        // The calm middle is an ellipse reaching about 1382 pixels to each side and 734 up and
        // down. Only the figure's centre is tested, so its body may still reach in. Halfway up the
        // picture, a centre must lie within about 538 pixels of the left or right edge.
        const double dx = (at.x - kBackgroundWidth / 2.0) / (kBackgroundWidth * 0.36);
        const double dy = (at.y - kBackgroundHeight / 2.0) / (kBackgroundHeight * 0.34);
        if (dx * dx + dy * dy < 1) continue;
        // Centres must be at least 1.25 times the sum of both radii apart, which leaves a gap
        // between neighbours.
        const bool crowded = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
            return (p.at - at).magnitude() < (p.radius + radius) * 1.25;
        });
        if (crowded) continue;
        placed.push_back({at, radius});
        // Counts placed figures, not attempts, so a full set of 14 shows each of the seven kinds
        // twice.
        const int figure = made % 7;
        const bool face = made % 3 != 1;
        // A figure has either a face or a pattern. Numbers 1, 4, 7, 10 and 13 go without a face
        // and take patterns 2, 1, 2, 1, 2.
        const int pattern = face ? 0 : 1 + made % 2;
        // The figure is painted into a group and blended as one picture. Fading its parts one by
        // one would let the lower ones show through the upper ones.
        cairo_push_group(cr);
        paintFigure(cr, look(kFigures[figure], draws.below(kPaintCount), pattern, face), at, scale,
                    draws.between(-25, 25));
        cairo_pop_group_to_source(cr);
        // Softened a little, so that the menu in front stays what the eye finds first.
        cairo_paint_with_alpha(cr, 0.82);
        ++made;
    }
}

void background(cairo_t* cr, const Ground& ground) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kBackgroundHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, ground.top.r, ground.top.g, ground.top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, ground.bottom.r, ground.bottom.g, ground.bottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // One stream serves all three layers; a fresh one for each would start them on the same
    // numbers.
    Draws draws(ground.seed);
    glow(cr, draws);
    bubbles(cr, draws);
    figures(cr, draws);
}

}  // namespace

Message titleMessage() {
    // Translators: the toy's name as the menu's lettered title shows it; a
    // line break may split it in two.
    return translatableIn("title picture", "Pebble Jar");
}

Image titleImage(std::string_view language, std::string text) {
    return {"menu_title-" + std::string(language), kTitleWidth, kTitleHeight,
            [text = std::move(text)](cairo_t* cr) { title(cr, text); }};
}

std::vector<Image> backgroundImages() {
    std::vector<Image> images;
    for (const Ground& ground : kGrounds)
        // Drawn at the double size's scale: the plain picture is that one halved.
        images.push_back(
            {ground.name, kBackgroundWidth / 2, kBackgroundHeight / 2, [ground](cairo_t* cr) {
                 cairo_scale(cr, 0.5, 0.5);
                 background(cr, ground);
             }});
    return images;
}

}  // namespace artgen
