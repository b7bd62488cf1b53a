// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A texture atlas: one image holding many named textures. The atlas's asset
// name is the name of its image (and of the materials' main texture that shows
// it). Each texture has an identifier string and an index; rectangles are in
// pixels of the plain image, so they hold for the double-size image as well.
//
// Data file "Atlases/<name>":
//   {"name": "figures", "width": W, "height": H,
//    "textures": [{"name": "circle_body", "x": 0, "y": 0, "w": 256, "h": 256}, ...]}

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TextureAtlas {
public:
    struct Entry {
        std::string name;
        std::string identifier;
        float x = 0, y = 0, w = 0, h = 0;  // pixels, origin top left
    };

    // The atlas data of "Atlases/<name>"; none, with an error line, when missing or malformed.
    static std::shared_ptr<const TextureAtlas> load(std::string_view name);
    // Atlas data from JSON text; none when malformed.
    static std::shared_ptr<const TextureAtlas> parse(std::string_view json);
    TextureAtlas(std::string name, float width, float height, std::vector<Entry> entries);

    const std::string& name() const { return name_; }
    float width() const { return width_; }
    float height() const { return height_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // Texture names in atlas order.
    std::vector<std::string> textureNames() const;

    // The identifier of a texture name; empty when the atlas has no such texture.
    std::string textureIdentifier(std::string_view textureName) const;
    // The index of an identifier; -1 when unknown.
    int textureIndex(std::string_view identifier) const;
    // The index of a texture name; -1 when unknown.
    int indexOf(std::string_view textureName) const;

    // Texture coordinates of entry `index` (corner order of DrawList::corners).
    std::array<Vec2, 4> uv(int index) const;

private:
    std::string name_;
    float width_, height_;
    std::vector<Entry> entries_;
};

}  // namespace engine
