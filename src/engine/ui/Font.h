// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font for UI texts, and the typesetting of UTF-8 text into a texture:
// shaping, line breaks at "\n", wrapping at a width and alignment of the
// lines, by pango on cairo. Glyphs are white with antialiased alpha, so that
// the drawing tints them to any colour; the pixels are the same on every run.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class FontWeight { Light, Regular, Bold };

struct FontDef {
    std::string family{};  // a fontconfig family name ("Comfortaa")
    FontWeight weight = FontWeight::Regular;
    std::filesystem::path file{};  // used when fontconfig does not know the family
    // Families asked first, in order, for a character the family lacks; after
    // them fontconfig's own choice. One that is not installed is passed over.
    std::vector<std::string> fallbacks{};
};

// The rounded face the UI is drawn in, with Latin, Cyrillic and Greek
// (fonts-comfortaa); Arabic from KacstOne (fonts-kacst-one), Chinese and
// Japanese from WenQuanYi Micro Hei (fonts-wqy-microhei).
inline const FontDef kRoundedUiFont{
    .family = "Comfortaa",
    .weight = FontWeight::Bold,
    .file = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    .fallbacks = {"KacstOne", "WenQuanYi Micro Hei"},
};

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    float pixelSize = 32;  // the em size in pixels
    float wrapWidth = 0;   // pixels at which lines wrap between words; 0: only at "\n"
    TextAlignment alignment = TextAlignment::Left;  // of the lines against each other
};

class Font {
public:
    // The font `def` names: found through fontconfig by family (a substitute of
    // another family does not count), else loaded from `def.file`. None when
    // neither serves; `error` then says what is missing.
    static std::shared_ptr<const Font> find(const FontDef& def, std::string& error);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& family() const;
    // The font file in use.
    const std::filesystem::path& file() const;

    // The text set in this font: a texture just large enough for its lines
    // (straight alpha, rows top to bottom). None for an empty text or one too
    // large to draw (over 8192 pixels a side, with an error line). Bytes that
    // are not UTF-8 are shown as replacement characters. Cost: shaping and
    // rasterising every glyph; callers keep the result while the text stays.
    std::shared_ptr<Texture> render(std::string_view utf8, const TextStyle& style) const;

    // How many characters of the text no font at hand can draw (they would show
    // as boxes).
    int missingGlyphs(std::string_view utf8) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
