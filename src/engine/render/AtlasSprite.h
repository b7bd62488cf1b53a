// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An atlas sprite: a quad showing one named texture of an atlas, tinted. The
// atlas image is the main texture of the renderer's material (a tiny
// placeholder until the texture service swaps in the full image); the atlas
// data gives the texture's rectangle. Size and pivot offset are in local units.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

struct AtlasSpriteDef {
    std::shared_ptr<const TextureAtlas> atlas{};
    std::shared_ptr<Material> material{};  // main texture: the atlas image or its placeholder
    std::string textureName{};
    Vec2 size{1, 1};
    Vec2 pivotOffset{};  // where the quad's centre sits relative to the object
    Color color = Color::white();
};

class AtlasSprite : public Renderer {
public:
    explicit AtlasSprite(AtlasSpriteDef def);

    const std::shared_ptr<const TextureAtlas>& atlas() const { return atlas_; }
    const std::string& textureName() const { return textureName_; }
    // Shows another texture of the atlas (a name the atlas lacks draws nothing).
    void setTexture(std::string name);
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivotOffset() const { return pivotOffset_; }

    void collect(DrawList& out) const override;

private:
    std::shared_ptr<const TextureAtlas> atlas_;
    std::string textureName_;
    int textureIndex_ = -1;
    Vec2 size_;
    Vec2 pivotOffset_;
    Color color_;
};

}  // namespace engine
