// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite resource: a rectangle of a texture with a pivot and a pixel density
// that gives its size in world units.

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // Pixel rectangle in the texture, origin top left.
    float x = 0, y = 0, width = 0, height = 0;
    float pixelsPerUnit = 100;
    // Pivot within the rectangle, (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};

    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture,
                                          float pixelsPerUnit = 100);
    // The image resource at `path` as a sprite; none when it is missing or
    // does not decode, with an error line naming the path and the fault.
    static std::shared_ptr<Sprite> load(std::string_view path, float pixelsPerUnit = 100);
};

}  // namespace engine
