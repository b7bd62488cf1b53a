// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything that draws: a component with a material. The drawing
// asks every active, enabled renderer for its quads (collect) once per frame;
// collecting reads the scene and never changes it.
//
// Materials follow the engine's sharing rule: sharedMaterial() is the material
// as assigned, possibly used by other renderers too; material() gives this
// renderer its own copy on first read (later reads return that copy).

#include <memory>
#include <span>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: a copy of the shared one made on first read.
    std::shared_ptr<Material> material();
    // Assigns `m` as this renderer's own material (no copy is made on later reads).
    void setMaterial(std::shared_ptr<Material> m);

    // Appends this renderer's quads for the present state of the scene.
    virtual void collect(DrawList& out) const = 0;

    // The world box around what this renderer draws now (x and y; z is the
    // object's world z, no depth); a zero box at the object when it draws
    // nothing. Rotation and scale are in it. Cost: one collect().
    Bounds worldBounds() const;

protected:
    // The object's world frame: where its local origin and unit axes land.
    struct Frame {
        Vec2 origin, axisX, axisY;
        float z;
    };
    Frame worldFrame() const { return worldFrame(transform()); }
    // The same for any object's transform (a part this renderer draws).
    static Frame worldFrame(const Transform& t);
    // The box around `points` (at least one) at depth z.
    static Bounds boxAround(std::span<const Vec2> points, float z);

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
