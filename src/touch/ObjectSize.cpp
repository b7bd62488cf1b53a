// SPDX-License-Identifier: GPL-3.0-or-later
#include "touch/ObjectSize.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

using engine::Vec2;

void ObjectSize::setSprites(const std::vector<engine::AtlasSprite*>& sprites) {
    sprites_.assign(sprites.begin(), sprites.end());
}

WorldRect ObjectSize::rect() {
    measure();
    return rect_;
}

Vec2 ObjectSize::offset() {
    measure();
    return offset_;
}

void ObjectSize::remeasure() {
    // Cleared first, or measure() would return at once with the old result.
    kept_ = false;
    measure();
}

void ObjectSize::measure() {
    if (kept_) return;
    if (!measuresEachRequest_) kept_ = true;
    if (const engine::BoneAnimation* animation = animation_.get()) {
        size_ = animation->worldBounds().size().xy();
        // The box's own centre carried through the object's rotation and scale.
        center_ = transform().transformPoint(animation->localBounds().center).xy();
    } else {
        measureSprites();
    }
    rect_ = WorldRect::around(center_, size_);
}

void ObjectSize::measureSprites() {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starting inside out lets the first live sprite set all four edges.
    Vec2 lo{kFar, kFar}, hi{-kFar, -kFar};
    bool any = false;
    for (const auto& ref : sprites_) {
        const engine::AtlasSprite* sprite = ref.get();
        if (!sprite) continue;
        any = true;
        const Vec2 p = sprite->transform().position().xy();
        const Vec2 k = sprite->transform().lossyScale().xy();
        // A flip mirrors where the quad sits, not how large it is.
        const Vec2 centre{p.x + sprite->pivotOffset().x * k.x, p.y + sprite->pivotOffset().y * k.y};
        // At x 10 with pivot offset 2, width 4 and scale -3, the centre is 4 and the half width 6,
        // so the quad spans -2 to 10.
        const Vec2 half{std::abs(sprite->size().x * k.x) / 2, std::abs(sprite->size().y * k.y) / 2};
        lo = {std::min(lo.x, centre.x - half.x), std::min(lo.y, centre.y - half.y)};
        hi = {std::max(hi.x, centre.x + half.x), std::max(hi.y, centre.y + half.y)};
    }
    if (!any) {
        // Nothing to measure: a rectangle of no size at the object, holding no point.
        size_ = {};
        center_ = transform().position().xy();
        return;
    }
    size_ = hi - lo;
    center_ = lo + size_ / 2;
    offset_ = center_ - transform().position().xy();
}
