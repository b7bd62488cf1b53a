// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives a plane (a MeshRenderer on the same object, lying in its x–y plane)
// one full image: "Images/<imageName>", or with language variants
// "Images/<imageName>-<language>" in the language of the scene's AppConfig,
// falling back to "-en", each in the size that suits the screen
// (TextureService::loadPicture). The plane is scaled to one unit per image pixel
// (times extraScale), whatever its mesh size. Images come from the scene's
// texture service, which decodes each once: planes showing the same image
// share its texture, each holding a claim on it, and the last one to let go
// destroys it. The image is chosen before the first frame (or on the first
// shownTexture()); a later language change reloads it only through
// updateImage() (LanguageImage calls it).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class PlaneImage : public engine::Component {
public:
    static constexpr const char* kFallbackLanguage = "en";

    // The image has one variant per language.
    bool localized = true;
    // A path below "Images", without extension.
    std::string imageName;
    // Extra factors on the plane's width and height.
    engine::Vec2 extraScale{1, 1};
    // The shader of the plane's material while it shows an image.
    std::string shaderName = engine::kParticleAlphaBlendedShader;

    // The texture shown now; loads the image first when none is shown. None when
    // no image could be loaded.
    std::shared_ptr<engine::Texture> shownTexture();

    // Loads the image and shows it. A missing image (the texture service logs each
    // path tried), the image already shown, no texture service or no MeshRenderer
    // leave the plane as it was. A language code that is not a plain tag is never
    // put into a path: only the English variant is tried then.
    virtual void updateImage();

    // Shows an encoded image (PNG, JPEG …) given as bytes. The plane owns the new
    // texture and lets go of the one shown before. False, with the plane as it
    // was, when the bytes do not decode or the object has no MeshRenderer.
    bool setImageBytes(std::span<const std::uint8_t> bytes);

    void start() override;
    void onDestroy() override;

private:
    // Scales the plane to the texture, gives its material the shader and texture,
    // lets go of the previous texture and keeps `texture`.
    void show(std::shared_ptr<engine::Texture> texture, bool owned);
    void letGo();

    std::shared_ptr<engine::Texture> texture_;
    // Made from bytes by this plane, not registered with the texture service.
    bool ownsTexture_ = false;
};
