// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A material: a shader name, a main texture and a colour. Renderers share
// materials; copy() makes an independent one (what a renderer's own material
// is). destroy() marks it dead for every holder.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

// Shader names the renderers know. Every shader draws the main texture tinted
// by the material colour and the renderer's tint, blended by alpha.
inline constexpr const char* kSpriteShader = "Sprites/Default";
inline constexpr const char* kParticleAlphaBlendedShader = "Particles/Alpha Blended";

class Material : public Object {
public:
    static std::shared_ptr<Material> create(std::string shaderName = kSpriteShader,
                                            std::shared_ptr<Texture> mainTexture = nullptr);
    // A new material with the same shader, texture, colour and name.
    static std::shared_ptr<Material> copy(const Material& source);

    Material(std::string shaderName, std::shared_ptr<Texture> mainTexture);

    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string name) { shaderName_ = std::move(name); }
    // None when unset or destroyed.
    std::shared_ptr<Texture> mainTexture() const;
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    void destroy() { markDestroyed(); }

private:
    std::string shaderName_;
    std::shared_ptr<Texture> mainTexture_;
    Color color_ = Color::white();
};

}  // namespace engine
