// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a UI element lies in its parent's rectangle, in canvas units: anchors
// pin it to fractions of the parent's rectangle, so that a screen laid out
// once fits windows of any shape. An element's rectangle:
//   anchor box  = the parent's rectangle between anchorMin and anchorMax
//   size        = anchor box size + `size` (with equal anchors: `size` itself)
//   pivot point = anchor box at `pivot`, moved by `position` and `offset`
// On top of the layout come what animations change: an offset, a scale about
// the pivot (children included) and an opacity that multiplies the
// opacities of everything below it.
//
// UI objects are placed by their UiRect alone: their Transform serves the
// hierarchy and the active flags. An object under a canvas without a UiRect
// takes its parent's rectangle.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UiRectDef {
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle, (0, 0) bottom left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  // fraction of the element's own rectangle
    Vec2 position{0, 0};     // of the pivot from its anchored place
    Vec2 size{100, 100};     // added to the anchor box's size
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float opacity = 1;

    // Fills the parent's rectangle, inset by nothing.
    static UiRectDef stretch() {
        return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};
    }
};

class UiRect : public Component {
public:
    explicit UiRect(const UiRectDef& def = {}) : def_(def) {}

    Vec2 anchorMin() const { return def_.anchorMin; }
    void setAnchorMin(Vec2 a) { def_.anchorMin = a; }
    Vec2 anchorMax() const { return def_.anchorMax; }
    void setAnchorMax(Vec2 a) { def_.anchorMax = a; }
    Vec2 pivot() const { return def_.pivot; }
    void setPivot(Vec2 p) { def_.pivot = p; }
    Vec2 position() const { return def_.position; }
    void setPosition(Vec2 p) { def_.position = p; }
    Vec2 size() const { return def_.size; }
    void setSize(Vec2 s) { def_.size = s; }
    Vec2 offset() const { return def_.offset; }
    void setOffset(Vec2 o) { def_.offset = o; }
    Vec2 scale() const { return def_.scale; }
    void setScale(Vec2 s) { def_.scale = s; }
    float opacity() const { return def_.opacity; }
    void setOpacity(float o) { def_.opacity = o; }

private:
    UiRectDef def_;
};

}  // namespace engine
