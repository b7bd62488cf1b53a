// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the physics module: a 2D affine map (linear part by columns, then
// a translation), for taking shapes from an object's local space into its body's
// or the world's.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct Affine2 {
    Vec2 col0{1, 0}, col1{0, 1};
    Vec2 offset;

    Vec2 apply(Vec2 p) const { return col0 * p.x + col1 * p.y + offset; }
    // The larger stretch of the two axes (for radii).
    float maxScale() const { return std::max(col0.magnitude(), col1.magnitude()); }
    bool operator==(const Affine2&) const = default;

    // this ∘ inner: inner first.
    Affine2 then(const Affine2& outer) const {
        return {outer.col0 * col0.x + outer.col1 * col0.y,
                outer.col0 * col1.x + outer.col1 * col1.y, outer.apply(offset)};
    }

    // A transform's local-to-parent map: scale, rotate, translate.
    static Affine2 local(const Transform& t) {
        const Vec3 s = t.localScale();
        const Vec3 p = t.localPosition();
        const float r = t.localRotation();
        if (r == 0) return {{s.x, 0}, {0, s.y}, p.xy()};
        const float c = std::cos(r * kDeg2Rad), sn = std::sin(r * kDeg2Rad);
        return {Vec2{c, sn} * s.x, Vec2{-sn, c} * s.y, p.xy()};
    }
    static Affine2 scaling(Vec2 s) { return {{s.x, 0}, {0, s.y}, {}}; }

    // From `from`'s local space up to `ancestor`'s (excluded; null: the world).
    static Affine2 toAncestor(const Transform& from, const Transform* ancestor) {
        Affine2 m;
        for (const Transform* t = &from; t && t != ancestor; t = t->parent()) m = m.then(local(*t));
        return m;
    }
};

}  // namespace engine
