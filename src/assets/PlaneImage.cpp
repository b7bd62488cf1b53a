// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/PlaneImage.h"

#include "assets/TextureService.h"
#include "config/AppConfig.h"
#include "config/LanguageCode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

using engine::Texture;

namespace {

// Chooses a picture for a plane, by language if wanted, and fits the plane's scale and material to
// it. Service textures and textures made from bytes both pass through show(), which takes the new
// one and lets the old one go. A flag remembers which kind is held, since letGo() destroys its own
// texture but only gives back a claim on a shared one.
constexpr const char* kImagesFolder = "Images/";

}  // namespace

std::shared_ptr<Texture> PlaneImage::shownTexture() {
    if (!texture_) updateImage();
    return texture_;
}

void PlaneImage::updateImage() {
    TextureService* textures = scene().findService<TextureService>();
    if (!textures || !gameObject().getComponent<engine::MeshRenderer>()) return;
    const std::string base = kImagesFolder + imageName;
    std::shared_ptr<Texture> texture;
    if (localized) {
        AppConfig* config = scene().findService<AppConfig>();
        const std::string language = config ? config->currentLanguage() : std::string();
        // A code that is not a plain tag could name another folder; the English
        // variant is tried once, not twice, when it is the language itself.
        if (isPlainLanguageCode(language) && language != kFallbackLanguage)
            texture = textures->loadPicture(base + "-" + language);
        if (!texture) texture = textures->loadPicture(base + "-" + kFallbackLanguage);
    } else {
        texture = textures->loadPicture(base);
    }
    if (!texture || texture == texture_) return;
    // Claimed before show() releases the previous texture. Asking for the image already shown has
    // returned above, so one plane never claims the same texture twice in a row.
    textures->holdTexture(texture.get());
    show(std::move(texture), false);
}

bool PlaneImage::setImageBytes(std::span<const std::uint8_t> bytes) {
    if (!gameObject().getComponent<engine::MeshRenderer>()) return false;
    auto texture = Texture::create(4, 4);
    // A failed decode returns before show(), which is what leaves the plane as it was.
    if (!texture->loadImage(bytes)) return false;
    texture->apply();
    show(std::move(texture), true);
    return true;
}

void PlaneImage::start() {
    if (!texture_) updateImage();
}

void PlaneImage::onDestroy() {
    letGo();
}

void PlaneImage::show(std::shared_ptr<Texture> texture, bool owned) {
    auto* renderer = gameObject().getComponent<engine::MeshRenderer>();
    const engine::Vec2 mesh = renderer->meshSize();
    // An image 200 pixels wide on a mesh 10 wide gets scale 20, and so spans 200 units.
    transform().setLocalScale({extraScale.x * static_cast<float>(texture->width()) / mesh.x,
                               extraScale.y * static_cast<float>(texture->height()) / mesh.y, 1});
    // A plane whose material was destroyed gets one of its own.
    auto material = renderer->material();
    if (!material) {
        material = engine::Material::create(shaderName);
        renderer->setMaterial(material);
    }
    material->setShaderName(shaderName);
    material->setMainTexture(texture);
    // Comes after the material has the new texture, because letting go may destroy the old one.
    letGo();
    texture_ = std::move(texture);
    ownsTexture_ = owned;
}

// Clears both fields, so a second call does nothing.
void PlaneImage::letGo() {
    if (!texture_) return;
    if (ownsTexture_)
        texture_->destroy();
    else if (TextureService* textures = scene().findService<TextureService>())
        textures->releaseTexture(texture_.get());
    texture_ = nullptr;
    ownsTexture_ = false;
}
