// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/AtlasSprite.h"

namespace engine {

// Draws one named texture of an atlas as a tinted quad: the name becomes an index when it is set,
// and collect() combines that index with the renderer's world frame and material into at most one
// quad.
AtlasSprite::AtlasSprite(AtlasSpriteDef def)
    : atlas_(std::move(def.atlas)),
      textureName_(std::move(def.textureName)),
      size_(def.size),
      pivotOffset_(def.pivotOffset),
      color_(def.color) {
    setSharedMaterial(std::move(def.material));
    setTexture(textureName_);
}

void AtlasSprite::setTexture(std::string name) {
    textureName_ = std::move(name);
    // Looked up once per change of name, not per frame; without an atlas it is -1, for which
    // collect() adds nothing.
    textureIndex_ = atlas_ ? atlas_->indexOf(textureName_) : -1;
}

void AtlasSprite::collect(DrawList& out) const {
    const auto m = sharedMaterial();
    if (!atlas_ || !m || !m->alive()) return;
    const auto tex = m->mainTexture();
    if (!tex || textureIndex_ < 0) return;
    const Frame f = worldFrame();
    DrawQuad q;
    q.corners = DrawList::corners(f.origin, f.axisX, f.axisY, pivotOffset_, size_);
    q.uv = atlas_->uv(textureIndex_);
    q.color = multiply(color_, m->color());
    q.texture = tex.get();
    q.z = f.z;
    out.add(q);
}

}  // namespace engine
