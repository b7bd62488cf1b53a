// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a flat mesh in the object's xy plane with its material: the main
// texture over the whole mesh, tinted by the material colour. A material
// without a texture draws its colour alone.

#include "engine/render/Renderer.h"

namespace engine {

// Quad: 1 x 1 units. Plane: 10 x 10 units. Both centred on the object.
enum class MeshShape { Quad, Plane };

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshShape shape = MeshShape::Quad, std::shared_ptr<Material> m = nullptr);

    MeshShape shape() const { return shape_; }
    // Local size of the mesh in units (before the object's scale).
    Vec2 meshSize() const;

    void collect(DrawList& out) const override;

private:
    MeshShape shape_;
};

}  // namespace engine
