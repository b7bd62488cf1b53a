// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceArt.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "common/FaceTextures.h"
#include "common/FigureOutline.h"

namespace artgen {
namespace {

// Line weights, pixels: open lines (smiles, lids); outlines of white parts;
// details (lashes, teeth, the rim of an open mouth).
constexpr double kLine = 6;
constexpr double kOutline = 4;
constexpr double kDetail = 3.5;
// The outline straddles this radius by half its width, so ink covers 28 to 32 pixels from the
// centre.
constexpr double kEyeRadius = 30;  // centre line of the eye's outline
constexpr engine::Color kTongue{0.96f, 0.45f, 0.52f};

// Every part is drawn around its cell's centre.
Image part(std::string name, int width, int height, std::function<void(cairo_t*)> draw) {
    // The closure owns `draw` and copies the size, because it runs long after this call has
    // returned. It shifts the matrix without restoring it, so a caller that goes on using the
    // context must save and restore around it.
    return {std::move(name), width, height, [width, height, draw = std::move(draw)](cairo_t* cr) {
                cairo_translate(cr, width / 2.0, height / 2.0);
                draw(cr);
            }};
}

// Stroking consumes the current path; a shape that is filled as well must be filled first, with
// `cairo_fill_preserve`.
void strokeInk(cairo_t* cr, double width) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Three lashes fanning up from the top of the rim, the outer ones leaning out.
void lashes(cairo_t* cr, double rim) {
    for (int i = -1; i <= 1; ++i) {
        // Angles grow clockwise on screen because y points down, so -90 is straight up and the
        // outer roots sit at -118 and -62 degrees. The tips turn a further 0.12 radians outwards.
        const double root = (-90 + i * 28) * M_PI / 180, tip = root + i * 0.12;
        cairo_move_to(cr, rim * std::cos(root), rim * std::sin(root));
        // For the open eye's rim of 31 the middle tip is 42 from the centre, and its round cap
        // adds 1.75. That just fits the half cell of 44; longer lashes would be cut off.
        cairo_line_to(cr, (rim + 11) * std::cos(tip), (rim + 11) * std::sin(tip));
    }
    strokeInk(cr, kDetail);
}

void openEye(cairo_t* cr, bool female) {
    cairo_arc(cr, 0, 0, kEyeRadius, 0, 2 * M_PI);
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    strokeInk(cr, kOutline);
    // The rim is 30 + 2 - 1 = 31, one pixel inside the ink's outer edge, so the lashes join the
    // outline without a gap.
    if (female) lashes(cr, kEyeRadius + kOutline / 2 - 1);
}

// A closed lid: a gentle curve across the eye, sagging like a content smile.
void closedEye(cairo_t* cr, bool female) {
    cairo_move_to(cr, -24, -2);
    // The middle of this curve is at (2 * -2 + 6 * 12) / 8 = 8.5, the height where the middle lash
    // starts below.
    cairo_curve_to(cr, -12, 12, 12, 12, 24, -2);
    strokeInk(cr, kLine);
    if (female) {
        for (int i = -1; i <= 1; ++i) {
            // The outer roots rise to 6.3 to follow the lid's curve closely enough to stay hidden
            // under its 6 pixel line. Change them together with the curve.
            const double x = i * 11, y = 8.5 - std::abs(i) * 2.2;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x * 1.35, y + 9);
        }
        strokeInk(cr, kDetail);
    }
}

void highlight(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

// Fills whatever path is current, so the path must be empty on entry. Later shapes cover earlier
// ones, which is why discs come before their highlights.
void disc(cairo_t* cr, double radius, engine::Color color) {
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    setColor(cr, color);
    cairo_fill(cr);
}

// A figure's outline as a pupil `size` pixels across (pixel space is y down).
void shapePupil(cairo_t* cr, FigureType shape, double size) {
    cairo_save(cr);
    // The outline has y up and the cell y down, hence the negative factor. The points are mapped
    // as they are added, so the fill can follow the restore.
    cairo_scale(cr, size, -size);
    addLoop(cr, figureOutline(shape, 240));
    cairo_restore(cr);
    setColor(cr, kInk);
    cairo_fill(cr);
}

void pupil(cairo_t* cr, int number) {
    // A number without a case draws nothing and leaves a clear cell, so a picture added to the
    // pupil family needs a case here.
    switch (number) {
        case 1:
            disc(cr, 12, kInk);
            highlight(cr, -4.5, -4.5, 4);
            highlight(cr, 4.5, 4, 1.8);
            break;
        case 2:
            disc(cr, 15.5, kInk);
            highlight(cr, -5.5, -5.5, 5.2);
            highlight(cr, 5.5, 5, 2.4);
            break;
        case 3:
            disc(cr, 8.5, kInk);
            highlight(cr, -3, -3, 2.8);
            break;
        case 4:
            shapePupil(cr, FigureType::Star, 31);
            highlight(cr, -3.5, -3, 3);
            break;
        case 5:
            shapePupil(cr, FigureType::Heart, 29);
            highlight(cr, -6, -4, 3.2);
            break;
        case 6:
            // The larger disc must come first: the ink disc of radius 8 then leaves a brown ring 6
            // pixels wide.
            disc(cr, 14, {0.42f, 0.26f, 0.17f});
            disc(cr, 8, kInk);
            highlight(cr, -5, -5, 3.6);
            highlight(cr, 5, 4.5, 1.6);
            break;
        case 7:
            disc(cr, 13, kInk);
            // The left and upper tips are about 12.2 from the centre, so the sparkle stays inside
            // the disc of radius 13.
            addSparkle(cr, {-4, -4}, 7.5, 0.22);
            setColor(cr, kWhite);
            cairo_fill(cr);
            highlight(cr, 5, 5, 1.8);
            break;
    }
}

// A mouth opening: a straight-ish top edge sagging by `sag` from
// (±halfWidth, top), rounding out to (0, bottom). With bottom above top it is
// the upside-down opening of a sad mouth.
void addOpening(cairo_t* cr, double halfWidth, double top, double bottom, double sag) {
    // Signed on purpose: for a sad mouth with top 11 and bottom -14 it is -25, and the side
    // control points at 0.7 of it move up to -6.5, so the same curves serve both directions.
    const double h = bottom - top;
    cairo_move_to(cr, -halfWidth, top);
    cairo_curve_to(cr, -halfWidth / 3, top + sag, halfWidth / 3, top + sag, halfWidth, top);
    // Both lower curves are level where they meet at (0, bottom), so the join shows no corner. The
    // top edge's middle moves by three quarters of `sag`.
    cairo_curve_to(cr, halfWidth * 0.98, top + h * 0.7, halfWidth * 0.55, bottom, 0, bottom);
    cairo_curve_to(cr, -halfWidth * 0.55, bottom, -halfWidth * 0.98, top + h * 0.7, -halfWidth,
                   top);
    cairo_close_path(cr);
}

// The defaults are themselves one of the happy mouths, drawn from `{}`, so changing them changes
// that picture and whatever other mouths leave unset.
struct Opening {
    double halfWidth = 30, top = -9, bottom = 22, sag = 3;  // see addOpening
    double tongueY = 22, tongueWidth = 15;                  // the tongue's middle and half width
    bool teeth = false;  // a white row of teeth under the top edge
};

// A dark open mouth with a pink tongue at its bottom, outlined in ink.
void openMouth(cairo_t* cr, const Opening& m) {
    cairo_save(cr);
    addOpening(cr, m.halfWidth, m.top, m.bottom, m.sag);
    setColor(cr, kInk);
    cairo_fill_preserve(cr);
    // Confines tongue and teeth to the opening. The default tongue spans y 13.75 to 30.25, and the
    // part below the opening's bottom at 22 is cut away.
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, m.tongueY);
    cairo_scale(cr, m.tongueWidth, m.tongueWidth * 0.55);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, kTongue);
    cairo_fill(cr);
    if (m.teeth) {
        // The teeth start 10 pixels above the opening, so that the clip trims them exactly along
        // its sagging top edge.
        cairo_move_to(cr, -m.halfWidth, m.top - 10);
        cairo_line_to(cr, m.halfWidth, m.top - 10);
        cairo_line_to(cr, m.halfWidth, m.top + 2);
        cairo_curve_to(cr, m.halfWidth / 3, m.top + m.sag + 16, -m.halfWidth / 3,
                       m.top + m.sag + 16, -m.halfWidth, m.top + 2);
        cairo_close_path(cr);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The clip consumed the path, so it is built again. Stroking after the restore keeps the rim's
    // full width, and drawing it last covers the edges of tongue and teeth.
    addOpening(cr, m.halfWidth, m.top, m.bottom, m.sag);
    strokeInk(cr, kDetail);
}

// A curved line from (-halfWidth, endY) to (halfWidth, endY) through (0, middleY).
void curveLine(cairo_t* cr, double halfWidth, double endY, double middleY) {
    // A cubic's middle is a quarter of the end height plus three quarters of the control height.
    // Ends at -6 and a middle at 12 give c = 18, and -1.5 + 13.5 = 12.
    const double c = endY + (middleY - endY) * 4 / 3;  // cubic with its middle at middleY
    cairo_move_to(cr, -halfWidth, endY);
    cairo_curve_to(cr, -halfWidth / 2, c, halfWidth / 2, c, halfWidth, endY);
    strokeInk(cr, kLine);
}

// Clenched teeth in a wide, slightly crooked grin.
void grimace(cairo_t* cr) {
    cairo_save(cr);
    // A negative angle turns anticlockwise on screen, which lifts the right end by about 3.4
    // degrees.
    cairo_rotate(cr, -0.06);
    cairo_new_sub_path(cr);
    const double w = 34, h = 13, r = 9;
    cairo_arc(cr, w - r, -h + r, r, -M_PI / 2, 0);
    cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
    cairo_arc(cr, -w + r, h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, -w + r, -h + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // One line across and three down divide the grin into eight teeth; the clip cuts their ends
    // along the rounded corners.
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, w, 0);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 16, -h);
        cairo_line_to(cr, i * 16, h);
    }
    strokeInk(cr, kDetail);
    cairo_restore(cr);
    strokeInk(cr, kOutline);
    cairo_restore(cr);
}

// A smile with the tip of the tongue poking out below its middle.
void tongueOut(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 6, 4);
    cairo_move_to(cr, -9, 0);
    cairo_line_to(cr, -9, 8);
    // The negative direction runs from the left through the bottom to the right. Plain `cairo_arc`
    // would go over the top instead.
    cairo_arc_negative(cr, 0, 8, 9, M_PI, 0);
    cairo_line_to(cr, 9, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColor(cr, kTongue);
    cairo_fill_preserve(cr);
    strokeInk(cr, kDetail);
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 6, 11);
    strokeInk(cr, kDetail - 1);
    // Drawn last, so the smile's line lies over the tongue.
    curveLine(cr, 30, -6, 9);
}

using Draw = void (*)(cairo_t*);

// One drawing per picture of a family, in the family's order.
const Draw kHappyMouths[] = {
    [](cairo_t* cr) { curveLine(cr, 28, -6, 12); },
    [](cairo_t* cr) { openMouth(cr, {}); },
    tongueOut,
    [](cairo_t* cr) {
        openMouth(cr, {.halfWidth = 36,
                       .top = -12,
                       .bottom = 24,
                       .sag = 4,
                       .tongueY = 25,
                       .tongueWidth = 17,
                       .teeth = true});
    },
};
const Draw kSadMouths[] = {
    [](cairo_t* cr) { curveLine(cr, 26, 10, -8); },
    [](cairo_t* cr) {
        // With `bottom` above `top` the wide edge is the lower one, so the tongue sits at that
        // edge, at y 12, and the negative sag bends the edge upwards.
        openMouth(cr, {.halfWidth = 22,
                       .top = 11,
                       .bottom = -14,
                       .sag = -2,
                       .tongueY = 12,
                       .tongueWidth = 11});
    },
};
const Draw kThinkMouths[] = {
    [](cairo_t* cr) {
        cairo_move_to(cr, -16, 5);
        cairo_curve_to(cr, -6, 4, 8, 0, 18, -5);
        strokeInk(cr, kLine);
    },
    [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 6, 2);
        cairo_scale(cr, 9, 11);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, kInk);
        cairo_fill(cr);
    },
    [](cairo_t* cr) {
        // The first `cairo_line_to` starts the path, as no point is current yet. The sine spans
        // three half waves: y begins and ends at 2, dips to 7 at x = -16 and 16, and rises to -3
        // at x = 0.
        for (double x = -24; x <= 24; x += 1)
            cairo_line_to(cr, x, 2 + 5 * std::sin((x + 24) / 48 * 3 * M_PI));
        strokeInk(cr, kLine);
    },
};
// `addMouths` takes one drawing per name without checking the table's length, so these keep it
// from reading past the end. They compare counts, not order: a swapped pair would still compile.
static_assert(std::size(kHappyMouths) == kHappyMouthTextures.count());
static_assert(std::size(kSadMouths) == kSadMouthTextures.count());
static_assert(std::size(kThinkMouths) == kThinkMouthTextures.count());
const Draw kAngryMouth = grimace;
const Draw kEatMouth = [](cairo_t* cr) {
    // With the rim's half width added, this mouth reaches about 42 pixels sideways and 34 down,
    // inside the cell's 64 and 44.
    openMouth(cr, {.halfWidth = 40,
                   .top = -15,
                   .bottom = 32,
                   .sag = 2,
                   .tongueY = 32,
                   .tongueWidth = 20,
                   .teeth = true});
};

Image mouth(std::string_view name, Draw draw) {
    return part(std::string(name), kMouthWidth, kMouthHeight, draw);
}

void addMouths(std::vector<Image>& images, const FaceTextureFamily& family, const Draw* draws) {
    // `last` is included, and the table counts from 0 while names count from `first`: with `first`
    // at 1, name 1 takes `draws[0]`.
    for (int n = family.first; n <= family.last; ++n)
        images.push_back(mouth(family.name(n), draws[n - family.first]));
}

}  // namespace

std::vector<Image> faceImages() {
    std::vector<Image> images;
    images.push_back(part(std::string(kOpenEyeTexture), kEyeCell, kEyeCell,
                          [](cairo_t* cr) { openEye(cr, false); }));
    images.push_back(part(std::string(kOpenEyeFemaleTexture), kEyeCell, kEyeCell,
                          [](cairo_t* cr) { openEye(cr, true); }));
    images.push_back(part(std::string(kClosedEyeTexture), kEyeCell, kEyeCell,
                          [](cairo_t* cr) { closedEye(cr, false); }));
    images.push_back(part(std::string(kClosedEyeFemaleTexture), kEyeCell, kEyeCell,
                          [](cairo_t* cr) { closedEye(cr, true); }));
    // `n` is captured by value because the drawing runs after the loop has ended.
    for (int n = kPupilTextures.first; n <= kPupilTextures.last; ++n)
        images.push_back(part(kPupilTextures.name(n), kPupilCell, kPupilCell,
                              [n](cairo_t* cr) { pupil(cr, n); }));
    addMouths(images, kHappyMouthTextures, kHappyMouths);
    addMouths(images, kSadMouthTextures, kSadMouths);
    images.push_back(mouth(kAngryMouthTexture, kAngryMouth));
    addMouths(images, kThinkMouthTextures, kThinkMouths);
    images.push_back(mouth(kEatMouthTexture, kEatMouth));
    return images;
}

}  // namespace artgen
