// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettering.h"

#include <glib-object.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>

// fontconfig and pango keep caches for the life of the process that
// LeakSanitizer would report as leaks of the generator.
extern "C" const char* __lsan_default_suppressions() {
    // The sanitizer's runtime looks this function up by name, hence the C linkage. Each line is
    // one rule, which drops leaks whose call stack passes through a matching library.
    return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the sanitizer from listing the suppressions that matched.
    return "print_suppressions=0";
}

namespace artgen {
namespace {

constexpr const char* kFamily = "Comfortaa";
// Where Comfortaa has no letters: Arabic, then Chinese and Japanese.
constexpr const char* kFamilies = "Comfortaa,KacstOne,WenQuanYi Micro Hei";
// In em: how much bolder than the font the letters are drawn, the border ring
// around them and the white sticker outline around it all.
constexpr double kBolder = 0.035;
constexpr double kBorder = 0.025;
// Chinese characters have many strokes close together, and Arabic letters
// small dots: drawn bolder, or ringed as thick, their gaps would close.
constexpr double kDenseBolder = 0;
constexpr double kDenseBorder = 0.008;
// Between letters, which are drawn bolder than the font spaces them.
constexpr double kLetterSpacing = 0.05;
// A stroke width: 0.035 + 0.05 + 0.16 = 0.245, of which half, 0.1225, lies outside the font's
// outline. The ring reaches 0.0425, so 0.08 of white shows beyond it.
constexpr double kOutline = kBolder + 2 * kBorder + 0.16;
constexpr double kShadowDrop = 0.05;

// Chinese characters (kanji in Japanese).
bool isIdeograph(gunichar c) {
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}

// Gives up one reference when the owner goes. unique_ptr does not call it for a null pointer, so a
// failed load needs no special case.
template <class T>
struct GObjectFree {
    void operator()(T* p) const { g_object_unref(p); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectFree<T>>;
using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// A pango context with fixed options, so that the outlines depend neither on
// the user's font settings nor on the locale.
class TextSetter {
public:
    explicit TextSetter(double emPixels)
        : emPixels_(emPixels),
          map_(pango_cairo_font_map_new()),
          context_(pango_font_map_create_context(map_.get())),
          description_(pango_font_description_new(), &pango_font_description_free) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_language(context_.get(), pango_language_from_string("en"));
        pango_context_set_base_dir(context_.get(), PANGO_DIRECTION_LTR);
        pango_font_description_set_family(description_.get(), kFamilies);
        pango_font_description_set_weight(description_.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(description_.get(), emPixels * PANGO_SCALE);
        checkFamily();
    }

    // Joined letters (`cursive`) are set without the spacing, which would part them.
    GObjectPtr<PangoLayout> layout(std::string_view text, bool cursive) const {
        GObjectPtr<PangoLayout> layout(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), description_.get());
        PangoAttrList* attributes = pango_attr_list_new();
        if (!cursive)
            pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(
                                                   kLetterSpacing * emPixels_ * PANGO_SCALE)));
        // The CJK font has no bold: a made-up one would fill the gaps of dense letters.
        for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
            if (!isIdeograph(g_utf8_get_char(p))) continue;
            PangoAttribute* regular = pango_attr_weight_new(PANGO_WEIGHT_NORMAL);
            regular->start_index = static_cast<guint>(p - text.data());
            regular->end_index = static_cast<guint>(g_utf8_next_char(p) - text.data());
            pango_attr_list_insert(attributes, regular);
        }
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
            throw std::runtime_error("no installed font has every letter of \"" +
                                     std::string(text) +
                                     "\"; install fonts-kacst-one and fonts-wqy-microhei");
        return layout;
    }

private:
    // Loading a family that is not installed usually yields a substitute rather than an error, so
    // the name of the font actually loaded is compared with the one wanted.
    void checkFamily() const {
        GObjectPtr<PangoFont> font(
            pango_font_map_load_font(map_.get(), context_.get(), description_.get()));
        std::string family;
        // Without a font the name stays empty, which fails the comparison below in the same way.
        if (font) {
            const Description got(pango_font_describe(font.get()), &pango_font_description_free);
            if (const char* f = pango_font_description_get_family(got.get())) family = f;
        }
        if (family != kFamily)
            throw std::runtime_error(std::string("the font ") + kFamily +
                                     " Bold is not installed (found \"" + family +
                                     "\"); install fonts-comfortaa");
    }

    double emPixels_;
    // Must stay above context_: members are initialised in the order of declaration, and the
    // context is created from the map.
    GObjectPtr<PangoFontMap> map_;
    GObjectPtr<PangoContext> context_;
    Description description_;
};

// One letter where it stands: its own layout, the centre of its box and its lean.
struct Letter {
    GObjectPtr<PangoLayout> layout;
    engine::Vec2 centre, size;
    double degrees = 0;
    LetterColors colors;
    bool dense = false;
};

struct Line {
    std::string text;
    double width = 0, height = 0;
    bool cursive = false;
};

// Arabic letters join their neighbours: a word of them is coloured, moved and
// tilted as one.
bool isCursive(gunichar c) {
    return (c >= 0x0600 && c <= 0x06ff) || (c >= 0x0750 && c <= 0x077f) ||
           (c >= 0xfb50 && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfeff);
}

bool hasCursive(std::string_view text) {
    for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p))
        if (isCursive(g_utf8_get_char(p))) return true;
    return false;
}

// Where the bytes [from, to) of the line stand in its layout, whichever way they run.
PangoRectangle rangeBox(PangoLayout* whole, const std::string& text, std::size_t from,
                        std::size_t to) {
    int left = INT_MAX, right = INT_MIN, y = 0, height = 0;
    for (const char* p = text.c_str() + from; p < text.c_str() + to; p = g_utf8_next_char(p)) {
        PangoRectangle at;
        pango_layout_index_to_pos(whole, static_cast<int>(p - text.c_str()), &at);
        left = std::min({left, at.x, at.x + at.width});
        right = std::max({right, at.x, at.x + at.width});
        y = at.y;
        height = at.height;
    }
    return {left, y, right - left, height};
}

std::vector<Line> linesOf(const LetteringDef& def, const TextSetter& setter) {
    std::vector<Line> lines;
    std::string_view rest = def.text;
    while (true) {
        const auto end = rest.find('\n');
        Line line{std::string(rest.substr(0, end)), 0, 0, hasCursive(rest.substr(0, end))};
        int w = 0, h = 0;
        pango_layout_get_size(setter.layout(line.text, line.cursive).get(), &w, &h);
        line.width = static_cast<double>(w) / PANGO_SCALE;
        line.height = static_cast<double>(h) / PANGO_SCALE;
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

// The box of the set lines alone, without outline and shadow.
engine::Vec2 linesSize(const LetteringDef& def, const std::vector<Line>& lines) {
    double width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    const double height = lines.back().height + (lines.size() - 1) * def.lineSpacing * def.emPixels;
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::vector<Letter> placeLetters(const LetteringDef& def, const TextSetter& setter,
                                 engine::Vec2 centre) {
    const std::vector<Line> lines = linesOf(def, setter);
    const engine::Vec2 box = linesSize(def, lines);
    std::vector<Letter> letters;
    int count = 0;
    double top = centre.y - box.y / 2;
    for (const Line& line : lines) {
        const GObjectPtr<PangoLayout> whole = setter.layout(line.text, line.cursive);
        const double left = centre.x - line.width / 2;
        const char* const start = line.text.c_str();
        for (const char* p = start; *p;) {
            // One letter, or a word of joined ones.
            const char* next = g_utf8_next_char(p);
            if (isCursive(g_utf8_get_char(p)))
                while (*next && isCursive(g_utf8_get_char(next))) next = g_utf8_next_char(next);
            const std::string glyph(p, static_cast<std::size_t>(next - p));
            const auto from = static_cast<std::size_t>(p - start);
            p = next;
            if (glyph == " ") continue;
            const PangoRectangle at = rangeBox(whole.get(), line.text, from, from + glyph.size());
            const double w = static_cast<double>(at.width) / PANGO_SCALE;
            const double h = static_cast<double>(at.height) / PANGO_SCALE;
            const double wave = std::sin(count * 1.7 + 0.4);
            Letter letter{
                setter.layout(glyph, line.cursive),
                {static_cast<float>(left + static_cast<double>(at.x) / PANGO_SCALE + w / 2),
                 static_cast<float>(top + h / 2 + wave * def.bounce * def.emPixels)},
                {static_cast<float>(w), static_cast<float>(h)},
                std::sin(count * 2.3 + 1.1) * def.tilt,
                def.colors[static_cast<std::size_t>(count) % def.colors.size()],
                isIdeograph(g_utf8_get_char(glyph.c_str())) || line.cursive};
            letters.push_back(std::move(letter));
            ++count;
        }
        top += def.lineSpacing * def.emPixels;
    }
    return letters;
}

// Appends the letter's outline to the path, in the user space it was called in.
void letterPath(cairo_t* cr, const Letter& letter) {
    cairo_save(cr);
    // Read from the last call back: the layout's box is moved to the origin by its middle, turned
    // there, then moved into place. So the letter leans about its own centre.
    cairo_translate(cr, letter.centre.x, letter.centre.y);
    cairo_rotate(cr, letter.degrees * M_PI / 180);
    cairo_translate(cr, -letter.size.x / 2, -letter.size.y / 2);
    // The layout's path is laid out from the current point, which therefore has to be the box's
    // corner.
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, letter.layout.get());
    cairo_restore(cr);
}

void allLettersPath(cairo_t* cr, const std::vector<Letter>& letters) {
    // letterPath only appends, so anything left in the path would be painted along with the
    // letters.
    cairo_new_path(cr);
    for (const Letter& letter : letters) letterPath(cr, letter);
}

// The shadow: the outlined letters dropped a little, in soft layers.
void shadow(cairo_t* cr, const std::vector<Letter>& letters, double em) {
    const int layers = 8;
    cairo_save(cr);
    cairo_translate(cr, 0, kShadowDrop * em);
    for (int i = 0; i < layers; ++i) {
        allLettersPath(cr, letters);
        cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.035);
        // The strokes narrow from 0.365 to 0.26 em, so the layers pile up towards the letters and
        // the edge fades out. Where all eight overlap, the opacity is 1 - 0.965^8, about a
        // quarter.
        cairo_set_line_width(cr, (kOutline + 0.12 * (layers - i) / layers) * em);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// All letters go into one path, so their white outlines merge into a single backing. The fill
// covers what the stroke leaves open inside wide strokes.
void sticker(cairo_t* cr, const std::vector<Letter>& letters, double em) {
    allLettersPath(cr, letters);
    setColor(cr, kWhite);
    cairo_set_line_width(cr, kOutline * em);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// The letter's shape: its outline thickened by kBolder (a dense letter's by
// kDenseBolder), so that the thin strokes of the font hold colour and ring alike.
void letterShape(cairo_t* cr, const Letter& letter, double em, double extra) {
    cairo_new_path(cr);
    letterPath(cr, letter);
    cairo_set_line_width(cr, ((letter.dense ? kDenseBolder : kBolder) + extra) * em);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// The border ring, the body lit from the top, a gloss on its upper part.
void paintLetter(cairo_t* cr, const Letter& letter, double em) {
    setColor(cr, letter.colors.border);
    letterShape(cr, letter, em, 2 * (letter.dense ? kDenseBorder : kBorder));

    cairo_save(cr);
    cairo_translate(cr, letter.centre.x, letter.centre.y);
    cairo_rotate(cr, letter.degrees * M_PI / 180);
    const double h = 0.75 * em;  // about the height of a capital
    cairo_pattern_t* light = cairo_pattern_create_linear(0, -0.6 * h, 0, 0.4 * h);
    cairo_pattern_add_color_stop_rgb(light, 0, letter.colors.light.r, letter.colors.light.g,
                                     letter.colors.light.b);
    cairo_pattern_add_color_stop_rgb(light, 0.55, letter.colors.face.r, letter.colors.face.g,
                                     letter.colors.face.b);
    cairo_pattern_add_color_stop_rgb(light, 1, letter.colors.face.r * 0.88,
                                     letter.colors.face.g * 0.88, letter.colors.face.b * 0.88);
    cairo_set_source(cr, light);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    letterShape(cr, letter, em, 0);

    // The gloss, kept inside the letter's shape.
    cairo_push_group(cr);
    cairo_translate(cr, letter.centre.x - 0.1 * em, letter.centre.y - 0.24 * em);
    cairo_scale(cr, 0.28 * em, 0.12 * em);
    cairo_pattern_t* gloss = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    cairo_pattern_t* shine = cairo_pop_group(cr);
    cairo_push_group(cr);
    setColor(cr, kWhite);
    letterShape(cr, letter, em, 0);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_set_source(cr, shine);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
    cairo_pattern_destroy(shine);
}

}  // namespace

// The size in pixels that the lettering takes up, margin included. Throws when the font is
// missing.
engine::Vec2 letteringSize(const LetteringDef& def) {
    const TextSetter setter(def.emPixels);
    const engine::Vec2 box = linesSize(def, linesOf(def, setter));
    // 0.415 em on every side. Half of the widest shadow stroke plus the drop takes 0.2325 em;
    // bounce and lean are not measured and have to fit into the rest.
    const auto margin = static_cast<float>((kOutline + 0.12 + kShadowDrop) * def.emPixels);
    return {box.x + 2 * margin, box.y + 2 * margin};
}

// `centre` is the middle of the text block without margin. Shadow and backing are finished for all
// letters before the first letter is painted, so no letter is covered by its neighbour's white
// outline.
void paintLettering(cairo_t* cr, const LetteringDef& def, engine::Vec2 centre) {
    // Checked before placing, because placeLetters picks colours by remainder of the list's size.
    if (def.colors.empty()) throw std::runtime_error("lettering without colours");
    const TextSetter setter(def.emPixels);
    const std::vector<Letter> letters = placeLetters(def, setter, centre);
    shadow(cr, letters, def.emPixels);
    sticker(cr, letters, def.emPixels);
    for (const Letter& letter : letters) paintLetter(cr, letter, def.emPixels);
}

}  // namespace artgen
