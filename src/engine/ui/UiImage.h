#pragma once
// A UI image: a sprite stretched over its element's rectangle, tinted; with
// no sprite, a rectangle of the colour alone.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage : public UiGraphic {
public:
    explicit UiImage(std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::white());

    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    void collect(const UiPlacement& placement, int screenHeight,
                 std::vector<ScreenQuad>& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
