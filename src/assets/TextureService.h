// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's texture service. Scene objects are built with tiny placeholder
// textures (32 pixels or less on a side); the full images are byte resources
// under "Images/Atlas", named like the placeholders, with a double-size
// variant "<name>@2x" used on screens whose size measure (the width in
// portrait, the height otherwise) exceeds 768 pixels. Every decoded texture is
// kept in one registry, in load order, so an image is decoded once while the
// service lives (it survives scene loads like every service); objects whose
// placeholders name the same image share one material. The scene passes work
// on the service's own scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AtlasImageCheck.h"
#include "assets/TextureRecord.h"
#include "engine/bones/BoneAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"

class TextureService : public engine::Service {
public:
    explicit TextureService(engine::Scene& scene) : scene_(&scene) {}

    // Name fragments: a record whose name contains one survives the bulk clear.
    // The initial fragment "" is part of every name, so until the list is set
    // the bulk clear and the refresh after a pause keep every texture.
    std::vector<std::string> exemptFromUnloading{""};

    // The registry, in load order.
    const std::vector<TextureRecord>& records() const { return records_; }

    // The registered texture of `atlasName` (a resource path), else decodes and
    // registers it. None, with "<path> Load Error text" in the debug log, when the
    // resource is missing; none with "Create Error texture" when it does not decode.
    std::shared_ptr<engine::Texture> loadTexture(const std::string& atlasName);
    // A picture shown at the screen's size (a menu background): `path`, or its
    // "@2x" variant where there is one and the screen is larger than the plain
    // picture on either side (or the plain one is broken), so that a picture is
    // never decoded much larger than it is shown. None when neither loads.
    std::shared_ptr<engine::Texture> loadPicture(const std::string& path);
    // imagePath + "/" + imageName, trying "@2x" first on large screens. None for "".
    std::shared_ptr<engine::Texture> loadTexture(const std::string& imageName,
                                                 const std::string& imagePath);
    // The image `imageName` of "Images/Atlas", loaded as the swaps will load it
    // ("@2x" first on large screens) so that they find it registered, for a
    // scene that checks its art before it is shown: every variant tried that
    // does not load is an error line naming its path and the fault. With
    // `plainSize` (an atlas's image), a variant of another size (the "@2x" one
    // twice it) is such a fault. None when no variant loads.
    std::shared_ptr<engine::Texture> preloadImage(const std::string& imageName,
                                                  std::optional<PixelSize> plainSize = {});
    // The same variants and error lines as preloadImage, but only each file and
    // the structure of its image are checked (its PNG chunks and declared size),
    // nothing decoded: for art checked long before it is shown. False when no
    // variant passes.
    bool checkImage(const std::string& imageName, std::optional<PixelSize> plainSize = {}) const;
    // The image named like the object's placeholder, from `imagePath`; none when
    // the object's renderer shows no placeholder.
    std::shared_ptr<engine::Texture> loadTexture(engine::GameObject* object,
                                                 const std::string& imagePath);
    std::shared_ptr<engine::Texture> loadTexture(engine::GameObject* object);

    // Swaps the placeholder of the object's renderer for the loaded image.
    void swapTextures(engine::GameObject* obj);
    // The parent first, then every active descendant in hierarchy order.
    void swapTexturesInTree(engine::GameObject* parent);

    // Puts in place of each placeholder atlas material of the animation a new
    // material showing the loaded image, its texture named like the placeholder
    // so that bones still find their atlas; the animation rebuilds its mesh. The
    // new materials are not registered. False when the animation has no materials.
    bool swapMaterials(engine::BoneAnimation* ba);
    // False when the object has no bone animation.
    bool swapMaterials(engine::GameObject* obj);
    // On the object of every active bone animation in `parent` and below.
    void swapMaterialsInTree(engine::GameObject* parent);

    // Destroys one registered texture and its material, for every holder.
    void removeTexture(const engine::Texture* texture);
    // Claims a registered texture for one more holder; nothing for a texture the
    // registry does not hold.
    void holdTexture(const engine::Texture* texture);
    // Gives up one holder's claim; the last claim's release destroys the texture
    // as removeTexture does, while other holders keep it alive. A registered
    // texture that nobody claimed is destroyed at once.
    void releaseTexture(const engine::Texture* texture);
    // Destroys every record not exempted by exemptFromUnloading (none, by default).
    void removeAllTextures();
    // Rebuilds the registry, then points every renderer at the registered image
    // named like its texture.
    void refreshTexturesInScene();
    // Points every bone animation's materials at the registered image named like
    // their texture.
    void refreshMaterialsInScene();
    // Pause/resume: on a resume (true, then false) textures and materials are refreshed.
    void onPauseChanged(bool paused);

    // The active objects of the scene, then (when asked) every descendant of
    // theirs, active or not; each object once.
    std::vector<engine::GameObject*> objectsInScene(bool includeInactive) const;
    // Registers the images of every active object's placeholder; assigns nothing.
    void loadAllTexturesInScene();
    void swapAllTexturesInScene();
    void swapAllMaterialsInScene();
    // The memory report, line by line, to the debug log.
    void logMemoryReport() const;

private:
    std::shared_ptr<engine::Texture> loadedTexture(const std::string& name) const;
    // loadTexture(atlasName), with what went wrong in `fault` when there is no
    // texture: the file is missing, does not decode, is not a whole PNG or is
    // not of the `expected` size.
    std::shared_ptr<engine::Texture> tryLoadTexture(const std::string& atlasName,
                                                    std::optional<PixelSize> expected,
                                                    std::string& fault);
    // Whether `atlasName` is loaded or its file holds a whole image of the
    // `expected` size; else what is wrong in `fault`.
    bool checkStructure(const std::string& atlasName, std::optional<PixelSize> expected,
                        std::string& fault) const;
    TextureRecord* recordOf(const engine::Texture* texture);
    std::shared_ptr<engine::Material> materialOf(const engine::Texture* texture) const;
    void setMaterialOf(const engine::Texture* texture, std::shared_ptr<engine::Material> material);
    void updateAllTextures();

    engine::Scene* scene_;
    std::vector<TextureRecord> records_;
    bool paused_ = false;
};
