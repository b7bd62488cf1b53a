// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Sprite.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

// Makes sprites that cover a whole texture, from one already made or from an image resource.
// load() reads and decodes the bytes, then passes the texture to create(); both return null on
// failure.
std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->width = static_cast<float>(texture->width());
    s->height = static_cast<float>(texture->height());
    s->pixelsPerUnit = pixelsPerUnit;
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::load(std::string_view path, float pixelsPerUnit) {
    const auto bytes = Resources::loadBytes(path);
    // The 1 x 1 size is provisional: loadImage() replaces it with the image's.
    auto texture = Texture::create(1, 1);
    if (!bytes || !texture->loadImage(*bytes)) {
        const char* fault = !bytes           ? "no such resource"
                            : bytes->empty() ? "the resource is empty"
                                             : "does not decode as an image";
        Log::error("Could not load sprite " + std::string(path) + ": " + fault);
        return nullptr;
    }
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    texture->setName(std::string(path.substr(path.rfind('/') + 1)));
    texture->apply();
    return create(std::move(texture), pixelsPerUnit);
}

}  // namespace engine
