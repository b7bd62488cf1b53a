/*
 * Draws an element's rectangle as one quad, filled with the sprite or with the plain colour.
 */
#include "engine/ui/UiImage.h"

namespace engine {

UiImage::UiImage(std::shared_ptr<Sprite> sprite, Color color) : sprite_(std::move(sprite)) {
    setColor(color);
}

void UiImage::collect(const UiPlacement& placement, int screenHeight,
                      std::vector<ScreenQuad>& out) const {
    if (!sprite_) {
        out.push_back(quad(placement, placement.rect, screenHeight, nullptr, {{0, 0}, {1, 1}}));
        return;
    }
    // A sprite without a live texture draws nothing; the plain rectangle is only for no sprite at
    // all.
    if (!sprite_->texture || !sprite_->texture->alive()) return;
    const Sprite& s = *sprite_;
    const float tw = static_cast<float>(s.texture->width()),
                th = static_cast<float>(s.texture->height());
    // Texels become fractions of the texture: x 64 and width 32 in one 256 wide give u from 0.25
    // to 0.375.
    out.push_back(quad(placement, placement.rect, screenHeight, s.texture.get(),
                       {{s.x / tw, s.y / th}, {(s.x + s.width) / tw, (s.y + s.height) / th}}));
}

}  // namespace engine
