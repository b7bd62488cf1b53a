// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas: the root of a UI tree drawn over the world, or a canvas nested in
// another one. A root canvas covers the screen; its units are chosen so that
// a rectangle of `referenceSize` units always fits inside it, centred
// anchors staying on screen from tall phones to wide 4K screens. A nested
// canvas is laid out as an element of its parent (by its UiRect).
//
// Drawing order: canvases by sorting order, lowest first (equal orders in
// the order the canvases were made); within one canvas, parents before
// children and siblings in child order. A nested canvas draws in place in its
// parent unless it overrides the sorting, then it sorts with its own order.
// The front-most graphic under the pointer receives it. A canvas registers
// with the scene's UiSystem when it is made; made in a scene without one, it
// is a wiring error (std::logic_error).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class UiSystem;

struct CanvasDef {
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: sort by sortingOrder
    // Root canvases: units that must fit the screen; (0, 0): one unit per pixel.
    Vec2 referenceSize{0, 0};
};

class Canvas : public Component {
public:
    explicit Canvas(const CanvasDef& def = {}) : def_(def) {}

    int sortingOrder() const { return def_.sortingOrder; }
    void setSortingOrder(int order) { def_.sortingOrder = order; }
    bool overrideSorting() const { return def_.overrideSorting; }
    void setOverrideSorting(bool override) { def_.overrideSorting = override; }
    Vec2 referenceSize() const { return def_.referenceSize; }
    void setReferenceSize(Vec2 size) { def_.referenceSize = size; }

    // Pixels per canvas unit of a root canvas on a screen of width x height pixels.
    float scaleFactor(int width, int height) const;

    void awake() override;
    void onDestroy() override;

private:
    CanvasDef def_;
    UiSystem* system_ = nullptr;
};

}  // namespace engine
