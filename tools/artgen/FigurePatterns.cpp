// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigurePatterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"
#include "FigureArt.h"
#include "common/FigureOutline.h"

namespace artgen {
namespace {

// Marks are laid out over a little more than the unit box; the clip trims them.
constexpr double kReach = 0.6;

using Loop = std::vector<engine::Vec2>;

// Distance from `p` to the loop's edges, negative outside it.
double signedDistance(const Loop& loop, engine::Vec2 p) {
    double nearest = 1e9;
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const engine::Vec2 a = loop[j], b = loop[i];
        const engine::Vec2 ab = b - a;
        const float t = std::clamp(engine::dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        nearest = std::min(nearest, static_cast<double>(distance(p, a + ab * t)));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x)
            inside = !inside;
    }
    return inside ? nearest : -nearest;
}

// Centres of a triangular lattice through the origin (every other row shifted
// by half a step, rows closer, so that the marks sit evenly) where a mark of
// `radius` shows whole, clear of the band along the outline.
std::vector<engine::Vec2> lattice(const Loop& outline, double spacing, double radius) {
    const double rowStep = spacing * std::sqrt(3.0) / 2;
    const int rows = static_cast<int>(kReach / rowStep) + 1;
    const int columns = static_cast<int>(kReach / spacing) + 1;
    std::vector<engine::Vec2> centres;
    for (int j = -rows; j <= rows; ++j) {
        const double shift = j % 2 != 0 ? spacing / 2 : 0;
        for (int i = -columns; i <= columns; ++i) {
            const engine::Vec2 c(static_cast<float>(i * spacing + shift),
                                 static_cast<float>(j * rowStep));
            if (signedDistance(outline, c) >= radius + kPatternEdge) centres.push_back(c);
        }
    }
    return centres;
}

void dots(cairo_t* cr, const Loop& outline, double spacing, double radius) {
    for (engine::Vec2 c : lattice(outline, spacing, radius)) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, radius, 0, 2 * M_PI);
    }
    cairo_fill(cr);
}

// Little copies of a figure's own outline, upright, `size` across.
void motifs(cairo_t* cr, const Loop& outline, FigureType shape, double spacing, double size) {
    const Loop loop = figureOutline(shape, 96);
    for (engine::Vec2 c : lattice(outline, spacing, size / 2)) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, size, size);
        addLoop(cr, loop);
        cairo_restore(cr);
    }
    cairo_fill(cr);
}

// Bands `width` wide every `period`, one through the origin, turned by `degrees`.
void stripes(cairo_t* cr, double degrees, double period, double width) {
    cairo_save(cr);
    cairo_rotate(cr, degrees * M_PI / 180);
    const int count = static_cast<int>(kReach * 1.5 / period) + 1;
    for (int i = -count; i <= count; ++i) cairo_rectangle(cr, i * period - width / 2, -1, width, 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Horizontal lines every `rowSpacing`, symmetric about the middle, each bent
// by `shape(x)` (x in periods).
template <class Shape>
void bentLines(cairo_t* cr, double rowSpacing, double period, double amplitude, double width,
               Shape shape) {
    const int rows = static_cast<int>(kReach / rowSpacing) + 1;
    for (int j = -rows; j < rows; ++j) {
        cairo_new_sub_path(cr);
        for (double x = -kReach; x <= kReach; x += period / 24)
            cairo_line_to(cr, x, (j + 0.5) * rowSpacing + amplitude * shape(x / period));
    }
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void zigzags(cairo_t* cr, double rowSpacing, double period, double amplitude, double width) {
    // A triangle wave: rounded joins keep its corners friendly.
    bentLines(cr, rowSpacing, period, amplitude, width, [](double t) {
        const double f = t - std::floor(t);
        return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    });
}

void waves(cairo_t* cr, double rowSpacing, double period, double amplitude, double width) {
    bentLines(cr, rowSpacing, period, amplitude, width,
              [](double t) { return std::sin(2 * M_PI * t); });
}

// A checkerboard of `size` squares, one centred on the origin, turned by `degrees`.
void checks(cairo_t* cr, double size, double degrees) {
    cairo_save(cr);
    cairo_rotate(cr, degrees * M_PI / 180);
    const int count = static_cast<int>(kReach * 1.5 / size) + 1;
    for (int j = -count; j <= count; ++j)
        for (int i = -count; i <= count; ++i)
            if ((i + j) % 2 == 0)
                cairo_rectangle(cr, (i - 0.5) * size, (j - 0.5) * size, size, size);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Rings of a figure's own outline around the centre, `count` of them inside the
// outline, `width` wide, the smallest a solid little copy.
void ripples(cairo_t* cr, FigureType shape, int count, double width) {
    const std::vector<engine::Vec2> loop = figureOutline(shape, 240);
    for (int i = 1; i <= count; ++i) {
        const double scale = 1.0 - static_cast<double>(i) / (count + 1);
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        addLoop(cr, loop);
        cairo_restore(cr);
        cairo_set_line_width(cr, width);
        if (i == count)
            cairo_fill(cr);
        else
            cairo_stroke(cr);
    }
}

}  // namespace

void drawPattern(cairo_t* cr, FigureType type, int number) {
    const Loop outline = figureOutline(type, kFigureDrawDetail);
    const bool first = number == 1;
    switch (type) {
        case FigureType::Circle:
            if (first)
                dots(cr, outline, 0.17, 0.05);
            else
                stripes(cr, 45, 0.18, 0.075);
            break;
        case FigureType::Heart:
            if (first)
                motifs(cr, outline, FigureType::Heart, 0.18, 0.12);
            else
                zigzags(cr, 0.19, 0.16, 0.04, 0.05);
            break;
        case FigureType::Triangle:
            if (first)
                stripes(cr, 90, 0.16, 0.07);
            else
                motifs(cr, outline, FigureType::Star, 0.18, 0.13);
            break;
        case FigureType::Square:
            if (first)
                checks(cr, (1 - 2 * kPatternEdge) / 7, 0);  // edges meet the band: no slivers
            else
                checks(cr, 0.15, 45);
            break;
        case FigureType::Star:
            if (first)
                ripples(cr, FigureType::Star, 4, 0.05);
            else
                dots(cr, outline, 0.115, 0.03);
            break;
        case FigureType::Bean:
            if (first)
                waves(cr, 0.15, 0.22, 0.03, 0.05);
            else
                stripes(cr, -30, 0.22, 0.1);
            break;
        case FigureType::Flower:
            if (first)
                ripples(cr, FigureType::Circle, 4, 0.055);
            else
                checks(cr, 0.11, 0);
            break;
    }
}

}  // namespace artgen
