// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record of the texture registry: a decoded texture, the material that
// renderers showing it share (none until the first swap records one), the
// resource path it was loaded from, which is the lookup key, and how many
// holders (planes showing it) have claimed it.

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class TextureRecord {
public:
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Material> material;
    std::string name;
    int holders = 0;
};
