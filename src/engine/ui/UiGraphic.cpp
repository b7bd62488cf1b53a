// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiGraphic.h"

#include <cmath>

namespace engine {

ScreenQuad UiGraphic::quad(const UiPlacement& placement, Bounds2D local, int screenHeight,
                           const Texture* texture, Bounds2D uv) const {
    const float h = static_cast<float>(screenHeight);
    // Placement works with y upwards, the quad with y downwards: on a screen 1080 high, y = 100
    // becomes 980.
    auto corner = [&](float x, float y) {
        const Vec2 s = placement.toScreen({x, y});
        return Vec2{s.x, h - s.y};
    };
    ScreenQuad q;
    q.corners = {corner(local.min.x, local.max.y), corner(local.max.x, local.max.y),
                 corner(local.max.x, local.min.y), corner(local.min.x, local.min.y)};
    q.uv = uvRect(uv.min.x, uv.min.y, uv.max.x, uv.max.y);
    q.color = color_;
    // Fades the quad's copy only; `color_` keeps its own alpha.
    q.color.a *= placement.opacity;
    q.texture = texture;
    if (texture) {
        // Absolute values, since mirrored uvs or negative scales would give a negative area.
        const float texels =
            std::abs((uv.max.x - uv.min.x) * static_cast<float>(texture->width()) *
                     (uv.max.y - uv.min.y) * static_cast<float>(texture->height()));
        const Vec2 size = local.size();
        const float pixels = std::abs(size.x * placement.scale.x * size.y * placement.scale.y);
        // The root turns the area ratio into one per side: 256 x 256 texels over 128 x 128 pixels
        // give sqrt(4) = 2. An element without area gets 1 instead of a division by zero.
        q.texelsPerPixel = pixels > 0 ? std::sqrt(texels / pixels) : 1;
    }
    return q;
}

}  // namespace engine
