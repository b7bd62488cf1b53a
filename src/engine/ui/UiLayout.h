// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the scene's canvases on a screen: every active UI object in
// drawing order with where it lands in screen pixels (origin bottom left, y
// up, as pointer positions are). A pure function of the scene and the screen
// size; drawing and pointer hits both read it, so they always agree.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;

// An element's rectangle and how its local units map to the screen: screen =
// origin + local × scale (per axis). Local units are canvas units about the
// element's pivot.
struct UiPlacement {
    Vec2 origin;
    Vec2 scale{1, 1};
    Bounds2D rect;
    float opacity = 1;     // product of the opacities from the canvas down
    float unitPixels = 1;  // pixels per unit of the root canvas, without element scales

    Vec2 toScreen(Vec2 local) const {
        return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    }
    // The element's rectangle on the screen.
    Bounds2D screenRect() const;
    // True when the screen point lies in the rectangle (edges included); false
    // for a rectangle scaled to nothing.
    bool contains(Vec2 screen) const;
};

struct UiNode {
    const GameObject* object;
    UiPlacement placement;
};

// Lays out every active canvas of `canvases` (made-order) that has no canvas
// above it, for a screen of width x height pixels: the nodes in drawing
// order, back to front.
std::vector<UiNode> layoutCanvases(const std::vector<const Canvas*>& canvases, int width,
                                   int height);

}  // namespace engine
