// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Material.h"

namespace engine {

// Keeps a shader name, a main texture and a colour together; copy() goes through create() and
// shares the source's texture instead of duplicating it.
std::shared_ptr<Material> Material::create(std::string shaderName,
                                           std::shared_ptr<Texture> mainTexture) {
    return std::make_shared<Material>(std::move(shaderName), std::move(mainTexture));
}

std::shared_ptr<Material> Material::copy(const Material& source) {
    auto m = create(source.shaderName_, source.mainTexture_);
    m->color_ = source.color_;
    // The constructor names the object after its shader, so the source's own name is set
    // afterwards.
    m->setName(source.name());
    return m;
}

Material::Material(std::string shaderName, std::shared_ptr<Texture> mainTexture)
    : Object(shaderName),
      shaderName_(std::move(shaderName)),
      mainTexture_(std::move(mainTexture)) {}

std::shared_ptr<Texture> Material::mainTexture() const {
    // A texture that is no longer alive is reported as none, though the pointer is kept.
    return mainTexture_ && mainTexture_->alive() ? mainTexture_ : nullptr;
}

}  // namespace engine
