// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/TextureService.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageStructure.h"
#include "engine/render/Renderer.h"

using engine::GameObject;
using engine::Material;
using engine::Texture;

namespace {

// Loads textures by resource path into a list of records and answers repeated requests from it.
// Scene objects start out with tiny placeholder textures whose names say which atlas image to
// load; the swap methods put the real image in their place. Planes instead claim textures with
// holdTexture and give them back with releaseTexture, the last release destroying them. After a
// pause the records are emptied and loaded again, and the scene's materials are pointed at the new
// textures by name. The list is searched from the front and not locked.
constexpr const char* kAtlasFolder = "Images/Atlas";
constexpr int kPlaceholderMaxSide = 32;
// The measure must be greater, so exactly 768 still gets the plain image alone.
constexpr int kDoubleSizeAbove = 768;
constexpr const char* kDoubleSizeSuffix = "@2x";

// One short side is enough: 32x512 counts as a placeholder, 33x33 does not.
bool isPlaceholder(const Texture& t) {
    return t.width() <= kPlaceholderMaxSide || t.height() <= kPlaceholderMaxSide;
}

// A landscape screen of 2048x1536 measures 1536 and asks for the double size; one of 1024x768
// measures 768 and does not.
int screenSizeMeasure() {
    const auto o = engine::Screen::orientation();
    const bool portrait = o == engine::ScreenOrientation::Portrait ||
                          o == engine::ScreenOrientation::PortraitUpsideDown;
    return portrait ? engine::Screen::width() : engine::Screen::height();
}

engine::Renderer* rendererOf(GameObject* obj) {
    return obj ? obj->getComponent<engine::Renderer>() : nullptr;
}

// The paths to try for an image, in order: the double-size variant on large screens, then the
// plain.
std::vector<std::string> variantsOf(const std::string& path) {
    if (screenSizeMeasure() > kDoubleSizeAbove) return {path + kDoubleSizeSuffix, path};
    return {path};
}

// "Images/Atlas/menu@2x" gives "menu@2x": the suffix stays, and callers that need the bare name
// must set it themselves.
std::string textureNameFromPath(const std::string& texturePath) {
    const auto slash = texturePath.rfind('/');
    return slash == std::string::npos ? texturePath : texturePath.substr(slash + 1);
}

}  // namespace

// Compares the full path kept in the record, not the texture's own name, which the swaps may
// change.
std::shared_ptr<Texture> TextureService::loadedTexture(const std::string& name) const {
    for (const auto& record : records_)
        if (record.name == name) return record.texture;
    return nullptr;
}

// The plain form: no size is demanded and the reason for a failure is dropped.
std::shared_ptr<Texture> TextureService::loadTexture(const std::string& atlasName) {
    std::string fault;
    return tryLoadTexture(atlasName, std::nullopt, fault);
}

namespace {

// The bytes of a resource; none, with what went wrong in `fault`, when it is missing or unreadable.
std::optional<std::vector<std::uint8_t>> readResource(const std::string& path,
                                                      std::optional<std::filesystem::path>& file,
                                                      std::string& fault) {
    // The found path goes back to the caller even when reading fails, so that messages can name
    // the file. Callers may dereference it once bytes are returned.
    file = engine::Resources::find(path);
    auto bytes = file ? engine::Resources::readFile(*file) : std::nullopt;
    if (!bytes)
        fault = file ? "the file " + file->string() + " cannot be read" : "no such resource";
    return bytes;
}

// An empty file gets its own wording, as "0 bytes do not decode" would hide the simple cause.
std::string undecodable(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    return "the file " + file.string() +
           (bytes.empty()
                ? " is empty"
                : " does not decode as an image (" + std::to_string(bytes.size()) + " bytes)");
}

// What is wrong with an image file: an atlas image (of an `expected` size) must
// be a whole PNG; another picture is held to that only when it is a PNG (the
// menu backgrounds are JPEG).
std::string imageFault(std::span<const std::uint8_t> encoded, std::optional<PixelSize> expected) {
    constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const bool png =
        encoded.size() >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), encoded.begin());
    // With an expected size, a JPEG fails as not being a PNG; without one it passes here
    // unexamined.
    return png || expected ? pngImageFault(encoded, expected) : std::string();
}

// The size an image variant must have: twice the plain size for the "@2x" one.
std::optional<PixelSize> doubledFor(const std::string& path, std::optional<PixelSize> plainSize) {
    if (plainSize && path.ends_with(kDoubleSizeSuffix))
        return PixelSize{2 * plainSize->width, 2 * plainSize->height};
    return plainSize;
}

}  // namespace

// The common end of the loading methods. A texture already recorded is returned at once, without
// being held against the expected size. The record is added last, so a file that fails any step
// leaves nothing behind for later lookups.
std::shared_ptr<Texture> TextureService::tryLoadTexture(const std::string& atlasName,
                                                        std::optional<PixelSize> expected,
                                                        std::string& fault) {
    if (auto loaded = loadedTexture(atlasName)) return loaded;
    std::optional<std::filesystem::path> file;
    const auto bytes = readResource(atlasName, file, fault);
    if (!bytes) {
        engine::Log::debug(atlasName + " Load Error text");
        return nullptr;
    }
    auto texture = Texture::create(4, 4);
    // Bytes that do not decode make no usable texture.
    if (!texture->loadImage(*bytes)) {
        engine::Log::debug("Create Error texture");
        fault = undecodable(*file, *bytes);
        return nullptr;
    }
    // Needed even after a successful decode, since the decoder does not compare checksums or
    // sizes.
    if (const std::string wrong = imageFault(*bytes, expected); !wrong.empty()) {
        fault = "the file " + file->string() + " " + wrong;
        return nullptr;
    }
    texture->apply();
    texture->setName(textureNameFromPath(atlasName));
    // Starts with no material and no holders; swapTextures and holdTexture fill these in.
    records_.push_back({texture, nullptr, atlasName, 0});
    return texture;
}

// The dry run of tryLoadTexture: the same steps in the same order with the same messages, but only
// the structure is read, and neither a texture nor a record is made.
bool TextureService::checkStructure(const std::string& atlasName, std::optional<PixelSize> expected,
                                    std::string& fault) const {
    if (loadedTexture(atlasName)) return true;
    std::optional<std::filesystem::path> file;
    const auto bytes = readResource(atlasName, file, fault);
    if (!bytes) return false;
    if (!engine::imageStructure(*bytes)) {
        fault = undecodable(*file, *bytes);
        return false;
    }
    if (const std::string wrong = imageFault(*bytes, expected); !wrong.empty()) {
        fault = "the file " + file->string() + " " + wrong;
        return false;
    }
    return true;
}

std::shared_ptr<Texture> TextureService::loadTexture(const std::string& imageName,
                                                     const std::string& imagePath) {
    if (imageName.empty()) return nullptr;
    // On a large screen a missing or faulty double-size file falls through to the plain one.
    for (const std::string& path : variantsOf(imagePath + "/" + imageName))
        if (auto texture = loadTexture(path)) return texture;
    return nullptr;
}

// Decides by comparing the picture with the screen, not by the 768 limit used for atlases. A
// variant already loaded is reused first, the plain one before the double, so the choice is made
// only when neither is in the list.
std::shared_ptr<Texture> TextureService::loadPicture(const std::string& path) {
    if (auto loaded = loadedTexture(path)) return loaded;
    const std::string twice = path + "@2x";
    if (auto loaded = loadedTexture(twice)) return loaded;
    // Tested first, so that the plain file is not read just for its size when there is no double
    // to choose.
    if (engine::Resources::find(twice)) {
        const auto file = engine::Resources::find(path);
        const auto bytes = file ? engine::Resources::readFile(*file) : std::nullopt;
        const auto plain = bytes ? engine::imageStructure(*bytes) : std::nullopt;
        // A plain picture that is broken or smaller than the screen gives way to the double.
        if (!plain || engine::Screen::width() > plain->width ||
            engine::Screen::height() > plain->height)
            if (auto texture = loadTexture(twice)) return texture;
    }
    return loadTexture(path);
}

// True as soon as one variant passes. A faulty double-size file is still logged as an error, even
// if the plain one then succeeds.
bool TextureService::checkImage(const std::string& imageName,
                                std::optional<PixelSize> plainSize) const {
    for (const std::string& path : variantsOf(std::string(kAtlasFolder) + "/" + imageName)) {
        std::string fault;
        if (checkStructure(path, doubledFor(path, plainSize), fault)) return true;
        engine::Log::error("Could not load image " + path + ": " + fault);
    }
    return false;
}

// Follows the same order as checkImage but decodes and records the image. The size given is that
// of the plain image, whichever variant is loaded.
std::shared_ptr<Texture> TextureService::preloadImage(const std::string& imageName,
                                                      std::optional<PixelSize> plainSize) {
    for (const std::string& path : variantsOf(std::string(kAtlasFolder) + "/" + imageName)) {
        std::string fault;
        if (auto texture = tryLoadTexture(path, doubledFor(path, plainSize), fault)) return texture;
        engine::Log::error("Could not load image " + path + ": " + fault);
    }
    return nullptr;
}

// The placeholder's texture name is the file name to look for. An object whose texture is not a
// placeholder gives null, so objects that already show a larger image are left alone.
std::shared_ptr<Texture> TextureService::loadTexture(GameObject* object,
                                                     const std::string& imagePath) {
    const engine::Renderer* renderer = rendererOf(object);
    if (!renderer) return nullptr;
    const auto material = renderer->sharedMaterial();
    const auto placeholder = material ? material->mainTexture() : nullptr;
    if (!placeholder || !isPlaceholder(*placeholder)) return nullptr;
    return loadTexture(placeholder->name(), imagePath);
}

std::shared_ptr<Texture> TextureService::loadTexture(GameObject* object) {
    return loadTexture(object, kAtlasFolder);
}

// Null means either an unknown texture or one for which no material has been recorded yet.
std::shared_ptr<Material> TextureService::materialOf(const Texture* texture) const {
    for (const auto& record : records_)
        if (record.texture.get() == texture) return record.material;
    return nullptr;
}

void TextureService::setMaterialOf(const Texture* texture, std::shared_ptr<Material> material) {
    for (auto& record : records_)
        if (record.texture.get() == texture) {
            record.material = std::move(material);
            return;
        }
}

// The first object to show a texture gives its own material to the record, and later objects with
// the same image take that one, so they all share it.
void TextureService::swapTextures(GameObject* obj) {
    const auto texture = loadTexture(obj);
    if (!texture) return;
    engine::Renderer* renderer = rendererOf(obj);
    if (auto shared = materialOf(texture.get())) {
        renderer->setMaterial(std::move(shared));
        return;
    }
    const auto own = renderer->material();
    // Read from the placeholder before the next line replaces it in the material.
    texture->setFilterMode(own->mainTexture()->filterMode());
    own->setMainTexture(texture);
    // Recording it also ties the material's life to the texture: removeTexture destroys both.
    setMaterialOf(texture.get(), own);
}

void TextureService::swapTexturesInTree(GameObject* parent) {
    if (!parent) return;
    swapTextures(parent);
    for (engine::Transform* child : parent->transform().children())
        child->gameObject().visit(false, [this](const GameObject& o) {
            // The visitor hands out const objects, but a swap changes the object's renderer.
            swapTextures(const_cast<GameObject*>(&o));
            return true;
        });
}

// True says that the animation has a list of materials, not that one was swapped. A slot without a
// placeholder or a loadable image is skipped and the rest go on.
bool TextureService::swapMaterials(engine::BoneAnimation* ba) {
    const auto* materials = ba ? ba->materials() : nullptr;
    if (!materials) return false;
    std::vector<const Material*> handled;
    for (std::size_t i = 0; i < materials->size(); ++i) {
        // A copy: the slot changes with the swap.
        const std::shared_ptr<Material> old = (*materials)[i];
        const auto placeholder = old ? old->mainTexture() : nullptr;
        if (!placeholder || !isPlaceholder(*placeholder)) continue;
        if (std::find(handled.begin(), handled.end(), old.get()) != handled.end()) continue;
        const auto texture = loadTexture(placeholder->name(), kAtlasFolder);
        if (!texture) continue;
        auto replacement = Material::create(engine::kParticleAlphaBlendedShader, texture);
        // Loading named the texture after its file, perhaps with "@2x". It takes the placeholder's
        // name because BoneAnimationOps::boneAtlas finds a bone's atlas by the texture's name.
        texture->setName(placeholder->name());
        replacement->setName(old->name());
        ba->swapMaterial(*old, std::move(replacement));
        handled.push_back((*materials)[i].get());
    }
    return true;
}

bool TextureService::swapMaterials(GameObject* obj) {
    engine::BoneAnimation* ba = obj ? obj->getComponent<engine::BoneAnimation>() : nullptr;
    return ba && swapMaterials(ba);
}

void TextureService::swapMaterialsInTree(GameObject* parent) {
    if (!parent) return;
    for (engine::BoneAnimation* ba : parent->getComponentsInChildren<engine::BoneAnimation>(false))
        swapMaterials(&ba->gameObject());
}

// Removes the texture whatever its holder count; releaseTexture is the way that respects claims.
// An unknown texture changes nothing.
void TextureService::removeTexture(const Texture* texture) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [texture](const auto& r) { return r.texture.get() == texture; });
    if (it == records_.end()) return;
    if (it->material) it->material->destroy();
    if (it->texture) it->texture->destroy();
    it->texture = nullptr;
    records_.erase(it);
}

// The pointer goes into the vector, so it must not be kept across a load or a removal.
TextureRecord* TextureService::recordOf(const Texture* texture) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [texture](const auto& r) { return r.texture.get() == texture; });
    return it == records_.end() ? nullptr : &*it;
}

// Each call needs one matching releaseTexture. Textures without a record are ignored.
void TextureService::holdTexture(const Texture* texture) {
    if (!texture) return;
    if (TextureRecord* record = recordOf(texture)) ++record->holders;
}

void TextureService::releaseTexture(const Texture* texture) {
    TextureRecord* record = texture ? recordOf(texture) : nullptr;
    if (!record) return;
    // With two planes on one texture, the first release leaves 1 and keeps it, the second reaches
    // 0 and destroys it. A plane whose texture was dropped by a clear finds no record above and
    // does nothing.
    if (--record->holders > 0) return;
    removeTexture(texture);
}

void TextureService::removeAllTextures() {
    // Runs from the back, so that erasing an entry does not shift those still to be visited. The
    // test comes before the decrement, which keeps the unsigned index from wrapping on an empty
    // list.
    for (std::size_t i = records_.size(); i-- > 0;) {
        const std::string& name = records_[i].name;
        // An exemption matches anywhere in the path, so a folder name spares all that lies below
        // it.
        const bool exempt = std::any_of(
            exemptFromUnloading.begin(), exemptFromUnloading.end(),
            [&name](const std::string& f) { return name.find(f) != std::string::npos; });
        if (exempt) continue;
        auto& record = records_[i];
        if (record.material) record.material->destroy();
        if (record.texture) record.texture->destroy();
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Unreferenced textures and materials are freed with their last holder; no collection pass is
    // needed.
}

// Rebuilds the list in its old order under the same paths. A path that no longer loads keeps its
// record with a null texture.
void TextureService::updateAllTextures() {
    // The copy outlives the clear and supplies the paths. It also keeps the old texture objects in
    // memory, so a new one cannot sit at the same address and be mistaken for the old one in the
    // comparison below.
    std::vector<TextureRecord> snapshot = records_;
    removeAllTextures();
    std::vector<TextureRecord> rebuilt;
    for (auto& record : snapshot) {
        // An exempt texture is still in the list and comes back as it is; the others are read from
        // their files again.
        auto texture = loadTexture(record.name);
        // Claims hold on to a texture the clear kept; a texture decoded anew has no holders yet.
        const int holders = texture == record.texture ? record.holders : 0;
        // The material starts empty, so the next swap records a fresh one.
        rebuilt.push_back({std::move(texture), nullptr, record.name, holders});
        record.texture = nullptr;
    }
    // Replaces the entries that the loads above added, which lack the holder counts carried over
    // here.
    records_ = std::move(rebuilt);
}

void TextureService::refreshTexturesInScene() {
    updateAllTextures();
    for (GameObject* obj : objectsInScene(true)) {
        engine::Renderer* renderer = rendererOf(obj);
        const auto material = renderer ? renderer->material() : nullptr;
        const auto current = material ? material->mainTexture() : nullptr;
        if (!current) continue;
        const std::string name = current->name();
        const engine::FilterMode filter = current->filterMode();
        // Only looks the texture up, without loading it. Textures recorded under another folder
        // are not found this way and stay as they are.
        if (auto loaded = loadedTexture(std::string(kAtlasFolder) + "/" + name)) {
            material->setMainTexture(loaded);
            // A freshly decoded texture knows neither the name nor the filter mode its predecessor
            // had, so both are carried over.
            loaded->setName(name);
            loaded->setFilterMode(filter);
        }
    }
}

// Covers the material lists of bone animations, which the renderer pass does not go through.
void TextureService::refreshMaterialsInScene() {
    for (GameObject* obj : objectsInScene(true)) {
        const auto* ba = obj->getComponent<engine::BoneAnimation>();
        const auto* materials = ba ? ba->materials() : nullptr;
        if (!materials) continue;
        for (const auto& material : *materials) {
            const auto current = material ? material->mainTexture() : nullptr;
            if (!current) continue;
            if (auto loaded = loadedTexture(std::string(kAtlasFolder) + "/" + current->name()))
                material->setMainTexture(std::move(loaded));
        }
    }
}

// Acts only on the change from paused to running; a repeated notice and the start of a pause
// reload nothing.
void TextureService::onPauseChanged(bool paused) {
    if (paused == paused_) return;
    const bool resuming = paused_;
    paused_ = paused;
    if (!resuming) return;
    // Must come first: it fills the records again, and the materials pass only looks textures up
    // there.
    refreshTexturesInScene();
    refreshMaterialsInScene();
}

// Active objects come first, then, if asked for, those found by visiting from each listed object.
// An inactive object is therefore reached only through one that is already in the list.
std::vector<GameObject*> TextureService::objectsInScene(bool includeInactive) const {
    std::vector<GameObject*> list;
    for (GameObject* o : scene_->objects())
        if (o->activeInHierarchy()) list.push_back(o);
    if (!includeInactive) return list;
    std::unordered_set<const GameObject*> seen(list.begin(), list.end());
    // Goes by index because the list grows inside the loop, which could invalidate iterators;
    // objects added on the way are visited in turn.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const GameObject* current = list[i];
        current->visit(true, [&](const GameObject& o) {
            // The set lets each object in once, however many listed ancestors lead to it.
            if (&o != current && seen.insert(&o).second)
                list.push_back(const_cast<GameObject*>(&o));
            return true;
        });
    }
    return list;
}

// Only fills the records, for active objects; no renderer changes until a swap.
void TextureService::loadAllTexturesInScene() {
    for (GameObject* o : objectsInScene(false)) loadTexture(o);
}

void TextureService::swapAllTexturesInScene() {
    for (GameObject* o : objectsInScene(true)) swapTextures(o);
}

// Objects without a bone animation return false at once, so the list needs no filtering.
void TextureService::swapAllMaterialsInScene() {
    for (GameObject* o : objectsInScene(true)) swapMaterials(o);
}

// Counts 4 bytes a pixel and adds up the rounded-down values, so the total can fall short of the
// real sum.
void TextureService::logMemoryReport() const {
    engine::Log::debug(std::to_string(records_.size()));
    std::int32_t total = 0;
    for (const auto& record : records_) {
        // Whole megabytes in 32-bit arithmetic, as the report has always counted them.
        const std::uint32_t bytes =
            record.texture ? static_cast<std::uint32_t>(record.texture->width()) *
                                 static_cast<std::uint32_t>(record.texture->height()) * 4u
                           : 0u;
        // A 1024x1024 texture has 4194304 bytes and counts 4; one of 400x500 has 800000 and counts
        // 0.
        const std::int32_t mb = static_cast<std::int32_t>(bytes) / 1048576;
        total += mb;
        engine::Log::debug(record.name + " = " + std::to_string(mb) + "Mb");
    }
    engine::Log::debug("size = " + std::to_string(total) + "Mb");
}
