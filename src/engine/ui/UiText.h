// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UI text: UTF-8 with line breaks ("\n"), wrapped at its element's width,
// its lines aligned left, centred or right, the block placed in the element's
// rectangle by the two alignments. The text is set by the font into a
// texture at the screen's resolution (a size in canvas units times the
// canvas's pixels per unit), so it stays sharp on any screen; it is set again
// only when the text, its size, font or alignment or the screen's scale
// changes. The glyphs take the graphic's colour.

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class TextVerticalAlignment { Top, Middle, Bottom };

struct UiTextDef {
    std::string text{};
    float fontSize = 32;  // canvas units
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    Color color = Color::white();
    std::shared_ptr<const Font> font{};  // none: the UiSystem's default font
};

class UiText : public UiGraphic {
public:
    explicit UiText(UiTextDef def = {});

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    TextVerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(TextVerticalAlignment a) { verticalAlignment_ = a; }
    std::shared_ptr<const Font> font() const { return font_; }
    void setFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }

    void collect(const UiPlacement& placement, int screenHeight,
                 std::vector<ScreenQuad>& out) const override;

private:
    // What the texture was set from.
    struct Setting {
        std::string text;
        // By owner, not by address: a font let go and another made at its
        // address later must not look like the same one.
        std::weak_ptr<const Font> font;
        TextStyle style;
        bool operator==(const Setting& o) const {
            return text == o.text && !font.owner_before(o.font) && !o.font.owner_before(font) &&
                   style.pixelSize == o.style.pixelSize && style.wrapWidth == o.style.wrapWidth &&
                   style.alignment == o.style.alignment;
        }
    };
    std::shared_ptr<const Font> fontInUse() const;

    std::string text_;
    float fontSize_;
    TextAlignment alignment_;
    TextVerticalAlignment verticalAlignment_;
    std::shared_ptr<const Font> font_;
    // A cache of the drawing, not state of the scene.
    mutable Setting set_;
    mutable std::shared_ptr<Texture> texture_;
};

}  // namespace engine
