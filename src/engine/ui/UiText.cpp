// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Draws a text as one quad showing a texture set by the font. collect() is const yet fills a
// cache: it compares the settings it wants with those the texture was made from, renders again
// when they differ, then places the block by the two alignments. Sizes go from canvas units to
// pixels and back by the placement's `unitPixels`.
UiText::UiText(UiTextDef def)
    : text_(std::move(def.text)),
      fontSize_(def.fontSize),
      alignment_(def.alignment),
      verticalAlignment_(def.verticalAlignment),
      font_(std::move(def.font)) {
    setColor(def.color);
}

std::shared_ptr<const Font> UiText::fontInUse() const {
    if (font_) return font_;
    const auto* ui = scene().findService<UiSystem>();
    return ui ? ui->defaultFont() : nullptr;
}

void UiText::collect(const UiPlacement& placement, int screenHeight,
                     std::vector<ScreenQuad>& out) const {
    const std::shared_ptr<const Font> font = fontInUse();
    if (!font || text_.empty()) return;
    const float unit = placement.unitPixels;
    // In pixels: a font size of 32 at 1.5 pixels per unit is set at 48. Element scales are left
    // out, so animating one does not set the text again.
    const Setting wanted{.text = text_,
                         .font = font,
                         .style = {.pixelSize = fontSize_ * unit,
                                   .wrapWidth = std::max(0.0f, placement.rect.size().x * unit),
                                   .alignment = alignment_}};
    if (!(wanted == set_)) {
        texture_ = font->render(text_, wanted.style);
        // Kept even when the font gave no texture, so that a text it cannot draw is not tried
        // again every frame.
        set_ = wanted;
    }
    if (!texture_) return;

    const Vec2 size{static_cast<float>(texture_->width()) / unit,
                    static_cast<float>(texture_->height()) / unit};
    const Bounds2D& r = placement.rect;
    float left = r.min.x;
    if (alignment_ == TextAlignment::Center) left = r.center().x - size.x / 2;
    if (alignment_ == TextAlignment::Right) left = r.max.x - size.x;
    float top = r.max.y;
    if (verticalAlignment_ == TextVerticalAlignment::Middle) top = r.center().y + size.y / 2;
    if (verticalAlignment_ == TextVerticalAlignment::Bottom) top = r.min.y + size.y;
    // Drawn at its own size, the texture meets the pixel grid texel for texel.
    if (placement.scale.x == unit && placement.scale.y == unit) {
        // The shift is found in pixels and applied in units: a corner at x = 100.4 moves by -0.4 /
        // `unit`.
        const Vec2 corner = placement.toScreen({left, top});
        left += (std::round(corner.x) - corner.x) / unit;
        top += (std::round(corner.y) - corner.y) / unit;
    }
    out.push_back(quad(placement, {{left, top - size.y}, {left + size.x, top}}, screenHeight,
                       texture_.get(), {{0, 0}, {1, 1}}));
}

}  // namespace engine
