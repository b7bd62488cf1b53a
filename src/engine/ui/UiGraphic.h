// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of what a UI element draws (images, texts): a tint colour, whether it
// takes the pointer, and its quads for a placement. Graphics draw only under
// a canvas; an element's opacity multiplies the colour's alpha.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class UiGraphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // A graphic that takes the pointer receives presses over it and hides what
    // lies behind it from them (unless its element is fully transparent).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool takes) { raycastTarget_ = takes; }

    // Appends this graphic's quads for `placement` on a screen `screenHeight`
    // pixels high. Reads the scene and changes nothing in it.
    virtual void collect(const UiPlacement& placement, int screenHeight,
                         std::vector<ScreenQuad>& out) const = 0;

protected:
    // A quad over `local` (units of the placement) showing the texture's
    // rectangle `uv` (u0, v0, u1, v1; v down the image), tinted by the colour
    // and the placement's opacity.
    ScreenQuad quad(const UiPlacement& placement, Bounds2D local, int screenHeight,
                    const Texture* texture, Bounds2D uv) const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
