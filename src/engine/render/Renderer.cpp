#include "engine/render/Renderer.h"

#include <array>

#include "engine/core/Transform.h"

namespace engine {

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!material_ || !material_->alive()) return nullptr;
    if (!ownsMaterial_) {
        material_ = Material::copy(*material_);
        material_->setName(material_->name() + " (Instance)");
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = material_ != nullptr;
}

Renderer::Frame Renderer::worldFrame(const Transform& t) {
    std::array<Vec3, 3> p{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    t.transformPoints(p);
    return {p[0].xy(), (p[1] - p[0]).xy(), (p[2] - p[0]).xy(), p[0].z};
}

}  // namespace engine
