// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measures the rectangle an object covers in the world's xy plane when it is
// drawn by the bone-animation package: by its bone animation when it has one,
// otherwise as the union of a set of atlas sprites. The touch registry hits
// objects by this rectangle.
//
// By default every request measures afresh from the present transforms; with
// measuring on each request switched off, the first request measures and the
// later ones return that result until remeasure().

#include <vector>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"
#include "engine/render/AtlasSprite.h"
#include "touch/WorldRect.h"

class ObjectSize : public engine::Component {
public:
    // The animation measured; none (or destroyed): the sprites are.
    void setBoneAnimation(engine::BoneAnimation* animation) { animation_ = animation; }
    void setSprites(const std::vector<engine::AtlasSprite*>& sprites);

    bool measuresEachRequest() const { return measuresEachRequest_; }
    void setMeasuresEachRequest(bool each) { measuresEachRequest_ = each; }

    // Measures (unless a kept result stands), then answers. World units.
    WorldRect rect();
    // The centre of the sprites' union relative to the object's world position;
    // kept from the last measurement of sprites.
    engine::Vec2 offset();
    // Width and height, and the world centre, of the last measurement.
    engine::Vec2 size() const { return size_; }
    engine::Vec2 center() const { return center_; }

    // Measures now, unless a kept result stands.
    void measure();
    // Forgets a kept result and measures.
    void remeasure();

private:
    // The union of the live sprites; none: a rectangle of no size at the object.
    void measureSprites();

    engine::Ref<engine::BoneAnimation> animation_;
    std::vector<engine::Ref<engine::AtlasSprite>> sprites_;
    bool measuresEachRequest_ = true;
    bool kept_ = false;
    engine::Vec2 size_;
    engine::Vec2 center_;
    engine::Vec2 offset_;
    WorldRect rect_;
};
