// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

// fontconfig and pango keep caches for the life of the process (some of them
// filled on pango's own worker thread) that LeakSanitizer reports as leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name; each line drops the leaks whose call stack
    // passes through a module matching the pattern.
    return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the sanitizer from printing a list of the matched suppressions at exit.
    return "print_suppressions=0";
}

namespace engine {
namespace {

// Longest side in pixels that render() accepts. It bounds the memory for one text: at 8192 x 8192
// the RGBA copy alone takes 256 MiB.
constexpr int kMaxTextureSide = 8192;

// Regular leaves the switch for the shared return, so a value outside the enum also gets the
// regular weight.
int fontconfigWeight(FontWeight w) {
    switch (w) {
        case FontWeight::Light:
            return FC_WEIGHT_LIGHT;
        case FontWeight::Bold:
            return FC_WEIGHT_BOLD;
        case FontWeight::Regular:
            break;
    }
    return FC_WEIGHT_REGULAR;
}

PangoWeight pangoWeight(FontWeight w) {
    switch (w) {
        case FontWeight::Light:
            return PANGO_WEIGHT_LIGHT;
        case FontWeight::Bold:
            return PANGO_WEIGHT_BOLD;
        case FontWeight::Regular:
            break;
    }
    return PANGO_WEIGHT_NORMAL;
}

PangoAlignment pangoAlignment(TextAlignment a) {
    switch (a) {
        case TextAlignment::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlignment::Right:
            return PANGO_ALIGN_RIGHT;
        case TextAlignment::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

const char* weightName(FontWeight w) {
    switch (w) {
        case FontWeight::Light:
            return "Light";
        case FontWeight::Bold:
            return "Bold";
        case FontWeight::Regular:
            break;
    }
    return "Regular";
}

// Folds ASCII letters only, so "Comfortaa" equals "COMFORTAA" while other bytes must match
// exactly. Names of different length are unequal.
bool sameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

// The file fontconfig matches for the family and weight, when the match is
// that family and not a substitute.
std::optional<std::filesystem::path> matchFamily(const FontDef& def) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(def.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, fontconfigWeight(def.weight));
    // FcFontMatch expects both substitutions to have been applied to the pattern: first the
    // configuration's rules, then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<std::filesystem::path> file;
    FcChar8* family = nullptr;
    // A font can carry several family names, for instance in different languages, so the match
    // counts if any of them is the one asked for.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        FcChar8* path = nullptr;
        if (sameFamily(reinterpret_cast<const char*>(family), def.family) &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // The string belongs to `match`; the path copies it before the pattern is destroyed
            // below.
            file = reinterpret_cast<const char*>(path);
            break;
        }
    }
    FcPatternDestroy(match);
    return file;
}

// Makes the font file known to fontconfig; its family name, or none when it is
// not a font.
std::optional<std::string> addFontFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error code overload makes an unreadable path count as no font instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
    int count = 0;
    // Reads the first face of the file (index 0); null means that it could not be read as a font.
    FcPattern* query = FcFreeTypeQuery(name, 0, nullptr, &count);
    if (!query) return std::nullopt;
    std::optional<std::string> family;
    FcChar8* f = nullptr;
    // The family is returned only if fontconfig also accepts the file, because find() hands pango
    // a family name and not a path. `f` points into `query`, so it is copied before the query is
    // destroyed.
    if (FcPatternGetString(query, FC_FAMILY, 0, &f) == FcResultMatch &&
        FcConfigAppFontAddFile(FcConfigGetCurrent(), name))
        family = reinterpret_cast<const char*>(f);
    FcPatternDestroy(query);
    return family;
}

// Undoes the premultiplication, rounded to nearest and capped at 255: 64 at alpha 128 gives (16320
// + 64) / 128 = 128. `alpha` must not be 0, which render() ensures by skipping such pixels.
std::uint8_t straight(std::uint32_t premultiplied, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(
        std::min<std::uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
}

}  // namespace

struct Font::Impl {
    std::string family;
    std::filesystem::path file;
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoFontDescription* description = nullptr;

    // The pointers are still null when find() gives up before creating them, hence the checks.
    ~Impl() {
        if (description) pango_font_description_free(description);
        if (context) g_object_unref(context);
        if (fontMap) g_object_unref(fontMap);
    }
};

std::shared_ptr<const Font> Font::find(const FontDef& def, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (!def.family.empty()) {
        if (auto file = matchFamily(def)) {
            impl->family = def.family;
            impl->file = *file;
        }
    }
    // An empty `file` marks the font as not found yet; the family lookup comes first and the file
    // is only the fallback.
    if (impl->file.empty()) {
        if (auto family = addFontFile(def.file)) {
            // Takes the name stored in the font, which may differ from `def.family`, since pango
            // looks the font up by it.
            impl->family = *family;
            impl->file = def.file;
        }
    }
    if (impl->file.empty()) {
        error = "no font \"" + def.family + " " + weightName(def.weight) + "\" through fontconfig" +
                (def.file.empty() ? std::string() : ", nor a font at " + def.file.string());
        return nullptr;
    }

    impl->fontMap = pango_cairo_font_map_new();
    impl->context = pango_font_map_create_context(impl->fontMap);
    // Fixed rendering options and language, so that the pixels depend neither
    // on the user's fontconfig settings nor on the locale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, neither the outlines nor the advances are snapped to the pixel grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(impl->context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(impl->context, pango_language_from_string("en"));
    pango_context_set_base_dir(impl->context, PANGO_DIRECTION_LTR);

    impl->description = pango_font_description_new();
    std::string families = impl->family;
    // Pango takes a comma-separated list and tries the families in order for each character, so
    // the font's own family has to stay first.
    for (const std::string& fallback : def.fallbacks) families += "," + fallback;
    pango_font_description_set_family(impl->description, families.c_str());
    pango_font_description_set_weight(impl->description, pangoWeight(def.weight));
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<const Font>(new Font(std::move(impl)));
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

const std::string& Font::family() const {
    return impl_->family;
}
const std::filesystem::path& Font::file() const {
    return impl_->file;
}

// Lays the text out without drawing it. Pango has chosen fallback fonts by then, so a character
// that a fallback covers is not counted.
int Font::missingGlyphs(std::string_view utf8) const {
    PangoLayout* layout = pango_layout_new(impl_->context);
    pango_layout_set_font_description(layout, impl_->description);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    const int missing = pango_layout_get_unknown_glyphs_count(layout);
    g_object_unref(layout);
    return missing;
}

std::shared_ptr<Texture> Font::render(std::string_view utf8, const TextStyle& style) const {
    // The negated comparison also turns away a NaN size.
    if (utf8.empty() || !(style.pixelSize > 0)) return nullptr;
    const auto length = static_cast<gssize>(utf8.size());
    // Both branches return a new zero-terminated string, which the view need not be. That allows
    // the length of -1 below and a single g_free for either case.
    gchar* valid = g_utf8_validate(utf8.data(), length, nullptr)
                       ? g_strndup(utf8.data(), utf8.size())
                       : g_utf8_make_valid(utf8.data(), length);

    PangoLayout* layout = pango_layout_new(impl_->context);
    // The description is shared by all calls, so the size is set anew for each one. An absolute
    // size is in device units, independent of any DPI: 32 pixels become 32 * 1024.
    pango_font_description_set_absolute_size(impl_->description,
                                             static_cast<double>(style.pixelSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout, impl_->description);
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.wrapWidth * PANGO_SCALE));
        // Breaks between words where possible, and inside a word only when it does not fit a line
        // by itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, pangoAlignment(style.alignment));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);

    // The lines' boxes, widened by any glyph that reaches past them.
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Text without visible marks, such as spaces, has an empty ink box, which must not stretch the
    // result.
    if (ink.width > 0 && ink.height > 0) {
        // Right and bottom are taken before x and y move, as they need the old origin. With a
        // logical box from 0 to 100 and ink from -2 to 103, x becomes -2 and the width 105.
        const int right = std::max(ink.x + ink.width, logical.x + logical.width);
        const int bottom = std::max(ink.y + ink.height, logical.y + logical.height);
        logical.x = std::min(ink.x, logical.x);
        logical.y = std::min(ink.y, logical.y);
        logical.width = right - logical.x;
        logical.height = bottom - logical.y;
    }
    std::shared_ptr<Texture> texture;
    // Checked before the surface is made, so an oversized text allocates no pixels; `texture`
    // stays null and the layout is still released at the end.
    if (logical.width > kMaxTextureSide || logical.height > kMaxTextureSide) {
        Log::error("Text too large to draw: " + std::to_string(logical.width) + " x " +
                   std::to_string(logical.height) + " pixels");
    } else if (logical.width > 0 && logical.height > 0) {
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, logical.width, logical.height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        // Moves the box's top left corner to pixel (0, 0); with x = -2 everything shifts right by
        // 2, so the overhanging glyph is not cut off.
        cairo_translate(cr, -logical.x, -logical.y);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        // Cairo requires a flush before the pixels are read directly, so that pending drawing has
        // reached memory.
        cairo_surface_flush(surface);

        // A surface that could not be made (out of memory) has no pixels.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            Log::error(std::string("Text could not be drawn: ") +
                       cairo_status_to_string(cairo_surface_status(surface)));
            cairo_surface_destroy(surface);
            g_object_unref(layout);
            return nullptr;
        }
        // cairo's pixels are premultiplied words 0xAARRGGBB; textures hold
        // straight-alpha bytes r, g, b, a.
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Cairo may pad its rows, so each one is located by the stride, while `out` runs on
        // through tightly packed rows.
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(logical.width) *
                                       static_cast<std::size_t>(logical.height) * 4);
        std::uint8_t* out = rgba.data();
        for (int y = 0; y < logical.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < logical.width; ++x, out += 4) {
                const std::uint32_t p = row[x], a = p >> 24;
                // Transparent pixels keep the zeros the vector was filled with, and straight() is
                // spared a division by zero.
                if (a == 0) continue;
                out[0] = straight((p >> 16) & 255, a);
                out[1] = straight((p >> 8) & 255, a);
                out[2] = straight(p & 255, a);
                out[3] = static_cast<std::uint8_t>(a);
            }
        }
        cairo_surface_destroy(surface);
        texture = Texture::create(logical.width, logical.height);
        texture->setPixels(rgba);
    }
    g_object_unref(layout);
    return texture;
}

}  // namespace engine
