// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What renderers hand to the drawing: textured, tinted quads in world space.
// A quad is a parallelogram: corners 0-1-2-3 in order around it, with the
// texture coordinates of each corner (0..1, v down the image).

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawQuad {
    std::array<Vec2, 4> corners;  // world units
    std::array<Vec2, 4> uv;
    Color color = Color::white();      // straight alpha
    const Texture* texture = nullptr;  // none: the colour alone
    float z = 0;                       // world depth; smaller is nearer the viewer
};

class DrawList {
public:
    void add(const DrawQuad& quad) { quads_.push_back(quad); }
    // A rectangle of local size `size` centred on `centre` (local units) under
    // the world transform given by `origin` and the images of the local axes.
    static std::array<Vec2, 4> corners(Vec2 origin, Vec2 axisX, Vec2 axisY, Vec2 centre, Vec2 size);

    const std::vector<DrawQuad>& quads() const { return quads_; }
    std::vector<DrawQuad>& quads() { return quads_; }
    void clear() { quads_.clear(); }

private:
    std::vector<DrawQuad> quads_;
};

// An axis-aligned rectangle in world units.
struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

constexpr Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Texture coordinates of a whole texture or of a pixel rectangle of it, corner
// order top-left, top-right, bottom-right, bottom-left.
std::array<Vec2, 4> uvRect(float u0, float v0, float u1, float v1);

}  // namespace engine
