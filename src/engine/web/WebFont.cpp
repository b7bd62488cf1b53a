// SPDX-License-Identifier: GPL-3.0-or-later
// The UI's font in the browser: text is set by the page's own text stack on a
// Canvas 2D, in the web fonts the page loaded before the toy started (and the
// browser's fallbacks for scripts they lack), and its pixels become a texture.
// The browser shapes, breaks and antialiases; the lines are laid out here as
// pango lays them out on the desktop: breaks at "\n", wrapping between words
// (inside a word only when it alone is too wide), aligned against each other.

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

// The page's half, in engine_web.js.
extern "C" {
// Whether the page holds a loaded face of the family at the CSS weight.
int pj_font_loaded(const char* family, int weight);
// Sets the text on the page's text canvas and gives its width and height in
// `size`; 0 when nothing is drawn (an empty text, or one over `maxSide` pixels a side).
int pj_font_set_text(const char* utf8, const char* family, int weight, float pixelSize,
                     float wrapWidth, int alignment, int maxSide, int* size);
// Copies the text canvas's pixels (straight alpha, rows top to bottom) to `out`.
void pj_font_copy_pixels(std::uint8_t* out, int width, int height);
}

namespace engine {
namespace {

constexpr int kMaxTextureSide = 8192;

int cssWeight(FontWeight w) {
    switch (w) {
        case FontWeight::Light:
            return 300;
        case FontWeight::Bold:
            return 700;
        case FontWeight::Regular:
            break;
    }
    return 400;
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

}  // namespace

struct Font::Impl {
    std::string family;
    std::filesystem::path file;  // as the definition names it; the page loads its own copy
    int weight = 400;            // CSS
};

std::shared_ptr<const Font> Font::find(const FontDef& def, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->family = def.family;
    impl->file = def.file;
    impl->weight = cssWeight(def.weight);
    if (def.family.empty() || !pj_font_loaded(def.family.c_str(), impl->weight)) {
        error = "no web font \"" + def.family + " " + weightName(def.weight) + "\" on the page";
        return nullptr;
    }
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

std::shared_ptr<Texture> Font::render(std::string_view utf8, const TextStyle& style) const {
    if (utf8.empty() || !(style.pixelSize > 0)) return nullptr;
    const std::string text(utf8);
    int size[2] = {0, 0};
    const int alignment = style.alignment == TextAlignment::Center  ? 1
                          : style.alignment == TextAlignment::Right ? 2
                                                                    : 0;
    if (!pj_font_set_text(text.c_str(), impl_->family.c_str(), impl_->weight, style.pixelSize,
                          style.wrapWidth, alignment, kMaxTextureSide, size)) {
        if (size[0] > kMaxTextureSide || size[1] > kMaxTextureSide)
            Log::error("Text too large to draw: " + std::to_string(size[0]) + " x " +
                       std::to_string(size[1]) + " pixels");
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size[0]) *
                                   static_cast<std::size_t>(size[1]) * 4);
    pj_font_copy_pixels(rgba.data(), size[0], size[1]);
    auto texture = Texture::create(size[0], size[1]);
    texture->setPixels(rgba);
    return texture;
}

}  // namespace engine
