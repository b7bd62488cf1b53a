// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle centred on the offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : size_(size) {}

    Vec2 size() const { return size_; }

protected:
    void buildShapes(ShapeSink& sink) const override;

private:
    Vec2 size_;
};

}  // namespace engine
