#include "FaceArt.h"

#include <cmath>
#include <string>

#include "common/FigureOutline.h"

namespace artgen {
namespace {

constexpr double kLine = 5;          // mouth and lid strokes
constexpr double kOutline = 4;       // outline of the eye's white
constexpr double kEyeRadius = 30;    // centre line of the eye's outline
constexpr engine::Color kTongue{0.96f, 0.45f, 0.52f};

// Every part is drawn around its cell's centre.
Image part(std::string name, int width, int height, std::function<void(cairo_t*)> draw) {
    return {std::move(name), width, height, [width, height, draw = std::move(draw)](cairo_t* cr) {
                cairo_translate(cr, width / 2.0, height / 2.0);
                draw(cr);
            }};
}

void strokeInk(cairo_t* cr, double width) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Three lashes fanning out from the rim around `angle` (degrees, 0 right,
// 90 down), curling away from the middle one.
void lashes(cairo_t* cr, double radius, double angle) {
    for (int i = -1; i <= 1; ++i) {
        const double a = (angle + i * 28) * M_PI / 180;
        const double curl = i * 0.25;
        const double x0 = radius * std::cos(a), y0 = radius * std::sin(a);
        const double x1 = (radius + 11) * std::cos(a + curl * 0.5), y1 = (radius + 11) * std::sin(a + curl * 0.5);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    }
    strokeInk(cr, 3.5);
}

void openEye(cairo_t* cr, bool female) {
    cairo_arc(cr, 0, 0, kEyeRadius, 0, 2 * M_PI);
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    strokeInk(cr, kOutline);
    if (female) lashes(cr, kEyeRadius + kOutline / 2 - 1, -90);
}

// A closed lid: a gentle curve across the eye, sagging like a content smile.
void closedEye(cairo_t* cr, bool female) {
    cairo_move_to(cr, -24, -2);
    cairo_curve_to(cr, -12, 12, 12, 12, 24, -2);
    strokeInk(cr, kLine + 1);
    if (female) {
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 11, y = 8.5 - std::abs(i) * 2.2;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x * 1.35, y + 9);
        }
        strokeInk(cr, 3.5);
    }
}

void highlight(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void disc(cairo_t* cr, double radius, engine::Color color) {
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    setColor(cr, color);
    cairo_fill(cr);
}

// A figure's outline as a pupil `size` pixels across (pixel space is y down).
void shapePupil(cairo_t* cr, FIGURE_TYPE shape, double size) {
    cairo_save(cr);
    cairo_scale(cr, size, -size);
    addLoop(cr, FigureOutline(shape, 240));
    cairo_restore(cr);
    setColor(cr, kInk);
    cairo_fill(cr);
}

void pupil(cairo_t* cr, int number) {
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
            shapePupil(cr, FIGURE_TYPE::star, 31);
            highlight(cr, -3.5, -3, 3);
            break;
        case 5:
            shapePupil(cr, FIGURE_TYPE::hart, 29);
            highlight(cr, -6, -4, 3.2);
            break;
        case 6:
            disc(cr, 14, {0.42f, 0.26f, 0.17f});
            disc(cr, 8, kInk);
            highlight(cr, -5, -5, 3.6);
            highlight(cr, 5, 4.5, 1.6);
            break;
        case 7:
            disc(cr, 13, kInk);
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
    const double h = bottom - top;
    cairo_move_to(cr, -halfWidth, top);
    cairo_curve_to(cr, -halfWidth / 3, top + sag, halfWidth / 3, top + sag, halfWidth, top);
    cairo_curve_to(cr, halfWidth * 0.98, top + h * 0.7, halfWidth * 0.55, bottom, 0, bottom);
    cairo_curve_to(cr, -halfWidth * 0.55, bottom, -halfWidth * 0.98, top + h * 0.7, -halfWidth, top);
    cairo_close_path(cr);
}

struct Opening {
    double halfWidth, top, bottom, sag;
    double tongueY, tongueWidth;
    bool teeth;  // a white row of teeth under the top edge
};

// A dark open mouth with a pink tongue at its bottom, outlined in ink.
void openMouth(cairo_t* cr, const Opening& m) {
    cairo_save(cr);
    addOpening(cr, m.halfWidth, m.top, m.bottom, m.sag);
    setColor(cr, kInk);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, m.tongueY);
    cairo_scale(cr, m.tongueWidth, m.tongueWidth * 0.55);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, kTongue);
    cairo_fill(cr);
    if (m.teeth) {
        cairo_move_to(cr, -m.halfWidth, m.top - 10);
        cairo_line_to(cr, m.halfWidth, m.top - 10);
        cairo_line_to(cr, m.halfWidth, m.top + 2);
        cairo_curve_to(cr, m.halfWidth / 3, m.top + m.sag + 16, -m.halfWidth / 3, m.top + m.sag + 16,
                       -m.halfWidth, m.top + 2);
        cairo_close_path(cr);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    addOpening(cr, m.halfWidth, m.top, m.bottom, m.sag);
    strokeInk(cr, 3.5);
}

// A curved line from (-halfWidth, endY) to (halfWidth, endY) through (0, middleY).
void curveLine(cairo_t* cr, double halfWidth, double endY, double middleY) {
    const double c = endY + (middleY - endY) * 4 / 3;  // cubic with its middle at middleY
    cairo_move_to(cr, -halfWidth, endY);
    cairo_curve_to(cr, -halfWidth / 2, c, halfWidth / 2, c, halfWidth, endY);
    strokeInk(cr, kLine + 1);
}

// Clenched teeth in a wide, slightly crooked grin.
void grimace(cairo_t* cr) {
    cairo_save(cr);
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
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, w, 0);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 16, -h);
        cairo_line_to(cr, i * 16, h);
    }
    strokeInk(cr, 3);
    cairo_restore(cr);
    strokeInk(cr, kLine);
    cairo_restore(cr);
}

// A smile with the tip of the tongue poking out below its middle.
void tongueOut(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 6, 4);
    cairo_move_to(cr, -9, 0);
    cairo_line_to(cr, -9, 8);
    cairo_arc_negative(cr, 0, 8, 9, M_PI, 0);
    cairo_line_to(cr, 9, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColor(cr, kTongue);
    cairo_fill_preserve(cr);
    strokeInk(cr, 3.5);
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 6, 11);
    strokeInk(cr, 2.5);
    curveLine(cr, 30, -6, 9);
}

struct Mouth {
    const char* name;
    void (*draw)(cairo_t*);
};

const Mouth kMouths[] = {
    {"happy_1", [](cairo_t* cr) { curveLine(cr, 28, -6, 12); }},
    {"happy_2", [](cairo_t* cr) { openMouth(cr, {30, -9, 22, 3, 22, 15, false}); }},
    {"happy_3", tongueOut},
    {"happy_4", [](cairo_t* cr) { openMouth(cr, {36, -12, 24, 4, 25, 17, true}); }},
    {"sad_2", [](cairo_t* cr) { curveLine(cr, 26, 10, -8); }},
    {"sad_3", [](cairo_t* cr) { openMouth(cr, {22, 11, -14, -2, 12, 11, false}); }},
    {"agly", grimace},
    {"think_1",
     [](cairo_t* cr) {
         cairo_move_to(cr, -16, 5);
         cairo_curve_to(cr, -6, 4, 8, 0, 18, -5);
         strokeInk(cr, kLine + 1);
     }},
    {"think_2",
     [](cairo_t* cr) {
         cairo_save(cr);
         cairo_translate(cr, 6, 2);
         cairo_scale(cr, 9, 11);
         cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
         cairo_restore(cr);
         setColor(cr, kInk);
         cairo_fill(cr);
     }},
    {"think_3",
     [](cairo_t* cr) {
         for (double x = -24; x <= 24; x += 1) cairo_line_to(cr, x, 2 + 5 * std::sin((x + 24) / 48 * 3 * M_PI));
         strokeInk(cr, kLine);
     }},
    {"eat_2", [](cairo_t* cr) { openMouth(cr, {40, -15, 32, 2, 32, 20, true}); }},
};

}  // namespace

std::vector<Image> faceImages() {
    std::vector<Image> images;
    images.push_back(part("white_eye_small", kEyeCell, kEyeCell, [](cairo_t* cr) { openEye(cr, false); }));
    images.push_back(part("white_eye_small_female", kEyeCell, kEyeCell, [](cairo_t* cr) { openEye(cr, true); }));
    images.push_back(part("eye_close", kEyeCell, kEyeCell, [](cairo_t* cr) { closedEye(cr, false); }));
    images.push_back(part("eye_close_female", kEyeCell, kEyeCell, [](cairo_t* cr) { closedEye(cr, true); }));
    for (int n = 1; n <= 7; ++n)
        images.push_back(part("pupil_" + std::to_string(n), kPupilCell, kPupilCell,
                              [n](cairo_t* cr) { pupil(cr, n); }));
    for (const Mouth& m : kMouths) images.push_back(part(m.name, kMouthWidth, kMouthHeight, m.draw));
    return images;
}

}  // namespace artgen
