#pragma once
// The process-wide texture service. Scene objects are built with tiny
// placeholder textures (32 pixels or less on a side); the full images are
// byte resources under "Images/Atlas", named like the placeholders, with a
// double-size variant "<name>@2x" used on screens whose size measure (the
// width in portrait, the height otherwise) exceeds 768 pixels. Every decoded
// texture is kept in one registry, in load order, so an image is decoded once
// per process; objects whose placeholders name the same image share one
// material. Registry and operations are static and survive scene loads; the
// scene passes work on the current scene.
//
// As a component, its only behaviour is to swap its own object's texture
// before its first frame.

#include <memory>
#include <string>
#include <vector>

#include "assets/TextureRecord.h"
#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TextureService : public engine::Component {
public:
    // Name fragments: a record whose name contains one survives the bulk clear.
    static std::vector<std::string> exemptFromUnloading;

    // The registry, in load order.
    static const std::vector<::TextureRecord>& TextureRecord();

    // The registered texture of `atlasName` (a resource path), else decodes and
    // registers it. None, with "<path> Load Error text" in the debug log, when the
    // resource is missing; none with "Create Error texture" when it does not decode.
    static std::shared_ptr<engine::Texture> loadTexture(const std::string& atlasName);
    // imagePath + "/" + imageName, trying "@2x" first on large screens. None for "".
    static std::shared_ptr<engine::Texture> loadTexture(const std::string& imageName,
                                                        const std::string& imagePath);
    // The image named like the object's placeholder, from `imagePath`; none when
    // the object's renderer shows no placeholder.
    static std::shared_ptr<engine::Texture> loadTexture(engine::GameObject* object,
                                                        const std::string& imagePath);
    static std::shared_ptr<engine::Texture> loadTexture(engine::GameObject* object);

    // Swaps the placeholder of the object's renderer for the loaded image.
    static void swapTextures(engine::GameObject* obj);
    void swapTextures();
    // The parent first, then every active descendant in hierarchy order.
    static void swapTexturesInTree(engine::GameObject* parent);

    // Puts in place of each placeholder atlas material of the animation a new
    // material showing the loaded image, its texture named like the placeholder
    // so that bones still find their atlas; the animation rebuilds its mesh. The
    // new materials are not registered. False when the animation has no materials.
    static bool swapMaterials(engine::BoneAnimation* ba);
    // False when the object has no bone animation.
    static bool swapMaterials(engine::GameObject* obj);
    // On the object of every active bone animation in `parent` and below.
    static void swapMaterialsInTree(engine::GameObject* parent);

    // Destroys one registered texture and its material, for every holder.
    static void removeTexture(const engine::Texture* texture);
    // Destroys every record not exempted by exemptFromUnloading.
    static void removeAllTextures();
    // Rebuilds the registry, then points every renderer at the registered image
    // named like its texture.
    static void refreshTexturesInScene();
    // Points every bone animation's materials at the registered image named like
    // their texture.
    static void refreshMaterialsInScene();
    // Pause/resume: on a resume (true, then false) textures and materials are refreshed.
    static void onPauseChanged(bool paused);

    // The active objects of the scene, then (when asked) every descendant of
    // theirs, active or not; each object once.
    static std::vector<engine::GameObject*> objectsInScene(bool includeInactive);
    // Registers the images of every active object's placeholder; assigns nothing.
    static void loadAllTexturesInScene();
    static void swapAllTexturesInScene();
    static void swapAllMaterialsInScene();
    // The memory report, line by line, to the debug log.
    static void logMemoryReport();

    // Back to the state of a new process (empty registry, initial statics).
    static void resetState();

    void start() override { swapTextures(); }

private:
    static std::shared_ptr<engine::Texture> loadedTexture(const std::string& name);
    static std::string textureNameFromPath(const std::string& texturePath);
    static std::shared_ptr<engine::Material> materialOf(const engine::Texture* texture);
    static void setMaterialOf(const engine::Texture* texture,
                              std::shared_ptr<engine::Material> material);
    static void updateAllTextures();

    static std::vector<::TextureRecord> records_;
    static bool paused_;
};
