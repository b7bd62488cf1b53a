// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/MeshRenderer.h"

namespace engine {

// Produces one quad per collect() from a flat shape, taking the size from the shape and the tint
// and texture from the shared material as they stand at that moment.
MeshRenderer::MeshRenderer(MeshShape shape, std::shared_ptr<Material> m) : shape_(shape) {
    setSharedMaterial(m ? std::move(m) : Material::create());
}

Vec2 MeshRenderer::meshSize() const {
    return shape_ == MeshShape::Plane ? Vec2{10, 10} : Vec2{1, 1};
}

void MeshRenderer::collect(DrawList& out) const {
    const auto m = sharedMaterial();
    // A material destroyed by another holder leaves the mesh undrawn.
    if (!m || !m->alive()) return;
    const auto tex = m->mainTexture();
    const Frame f = worldFrame();
    DrawQuad q;
    q.corners = DrawList::corners(f.origin, f.axisX, f.axisY, {0, 0}, meshSize());
    q.uv = uvRect(0, 0, 1, 1);
    q.color = m->color();
    q.texture = tex.get();
    q.z = f.z;
    out.add(q);
}

}  // namespace engine
