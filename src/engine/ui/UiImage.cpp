// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>

namespace engine {

// Turns an element's rectangle into tinted quads: one of plain colour without a sprite, one
// stretched over the whole when unsliced, else a grid of three by three. The grid's cuts are
// computed twice, on the element and in the texture, and share their indices, so that a cell and
// its part of the sprite match.
UiImage::UiImage(std::shared_ptr<Sprite> sprite, Color color) : sprite_(std::move(sprite)) {
    setColor(color);
}

void UiImage::collect(const UiPlacement& placement, int screenHeight,
                      std::vector<ScreenQuad>& out) const {
    const Bounds2D& r = placement.rect;
    if (!sprite_) {
        out.push_back(quad(placement, r, screenHeight, nullptr, {{0, 0}, {1, 1}}));
        return;
    }
    // A sprite whose texture is missing or gone draws nothing, unlike no sprite at all, which
    // draws the plain colour.
    if (!sprite_->texture || !sprite_->texture->alive()) return;
    const Sprite& s = *sprite_;
    const float tw = static_cast<float>(s.texture->width()),
                th = static_cast<float>(s.texture->height());
    const Bounds2D uv{{s.x / tw, s.y / th}, {(s.x + s.width) / tw, (s.y + s.height) / th}};
    // At most half the sprite, so that opposite slices never overlap: 20 x 10 texels with a border
    // of 8 give 5.
    const float border = std::min({slices_.border, s.width / 2, s.height / 2});
    if (!(border > 0) || !(slices_.corner > 0)) {
        out.push_back(quad(placement, r, screenHeight, s.texture.get(), uv));
        return;
    }
    const Vec2 size = r.size();
    // One value for both axes keeps the corners square: a corner of 20 on a 100 x 30 rectangle
    // becomes 15, the middle row has no height, and six quads remain.
    const float corner = std::min({slices_.corner, size.x / 2, size.y / 2});
    // Edges of the three columns and rows, on the element (y up) and in the
    // texture (v down, so the rows run from the sprite's bottom).
    const std::array<float, 4> xs{r.min.x, r.min.x + corner, r.max.x - corner, r.max.x};
    const std::array<float, 4> ys{r.min.y, r.min.y + corner, r.max.y - corner, r.max.y};
    const float bu = border / tw, bv = border / th;
    const std::array<float, 4> us{uv.min.x, uv.min.x + bu, uv.max.x - bu, uv.max.x};
    const std::array<float, 4> vs{uv.max.y, uv.max.y - bv, uv.min.y + bv, uv.min.y};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            if (!(xs[column + 1] > xs[column]) || !(ys[row + 1] > ys[row])) continue;
            out.push_back(quad(placement, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                               screenHeight, s.texture.get(),
                               {{us[column], vs[row + 1]}, {us[column + 1], vs[row]}}));
        }
}

}  // namespace engine
