// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UI image: a sprite stretched over its element's rectangle, tinted; with
// no sprite, a rectangle of the colour alone. A sliced image keeps the
// sprite's corners at one size while its edges and middle stretch, so that
// one rounded image serves panels and buttons of every size.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// Nine slices of the sprite: four corners `border` texels square, drawn at
// `corner` canvas units (less where the rectangle is too small to hold two),
// the edges between them stretched along one axis and the middle along both.
struct UiImageSlices {
    float border = 0;  // texels from each edge of the sprite; 0: not sliced
    float corner = 0;  // canvas units
};

class UiImage : public UiGraphic {
public:
    explicit UiImage(std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::white());

    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    UiImageSlices slices() const { return slices_; }
    void setSlices(UiImageSlices slices) { slices_ = slices; }

    // One quad; nine (fewer where a slice has no area) when sliced.
    void collect(const UiPlacement& placement, int screenHeight,
                 std::vector<ScreenQuad>& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    UiImageSlices slices_;
};

}  // namespace engine
