// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Its own default material: one shared by every sprite of every scene would
// carry a change (or a destroy) from any of them to all the others.
SpriteRenderer::SpriteRenderer() {
    setSharedMaterial(Material::create(kSpriteShader));
}

void SpriteRenderer::collect(DrawList& out) const {
    if (!sprite_ || !sprite_->texture || !sprite_->texture->alive()) return;
    const Texture& tex = *sprite_->texture;
    const Sprite& s = *sprite_;
    const Vec2 size = s.worldSize();
    const Vec2 centre{(0.5f - s.pivot.x) * size.x, (0.5f - s.pivot.y) * size.y};
    const Frame f = worldFrame();
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    DrawQuad q;
    q.corners = DrawList::corners(f.origin, f.axisX, f.axisY, centre, size);
    q.uv = uvRect(s.x / tw, s.y / th, (s.x + s.width) / tw, (s.y + s.height) / th);
    const auto m = sharedMaterial();
    q.color = m && m->alive() ? multiply(color_, m->color()) : color_;
    q.texture = &tex;
    q.z = f.z;
    out.add(q);
}

}  // namespace engine
