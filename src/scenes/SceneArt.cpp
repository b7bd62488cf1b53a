// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/SceneArt.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "assets/AtlasImageCheck.h"
#include "assets/TextureService.h"
#include "engine/core/Log.h"
#include "looks/ColorTable.h"
#include "looks/FaceParts.h"
#include "scenes/EffectTemplates.h"

namespace {

// Whether the atlas holds every texture the figures show; an error line lists those it lacks.
bool holdsEveryFigure(const engine::TextureAtlas& atlas) {
    std::string lacking;
    // The comma goes in only once a name is there: lacking a and b gives "a, b".
    for (const FigureType type : kFigureTypes)
        for (const std::string& name : figureTextureNames(type))
            if (atlas.indexOf(name) < 0) lacking += (lacking.empty() ? "" : ", ") + name;
    if (lacking.empty()) return true;
    engine::Log::error(std::string("Could not load atlas Atlases/") + kFigureAtlas +
                       ": no textures " + lacking);
    return false;
}

// Checks or loads the atlas image `name` of Images/Atlas, of the size its
// atlas data asks for (none: any size).
using AtlasImage = std::function<bool(const std::string& name, std::optional<PixelSize> size)>;

// The image of `atlas`, checked against the size and frames of the atlas data.
bool atlasImage(const AtlasImage& image, const std::string& name,
                const engine::TextureAtlas& atlas) {
    std::string fault;
    const std::optional<PixelSize> size = atlasImageSize(atlas, fault);
    if (!size) engine::Log::error("Could not load atlas Atlases/" + atlas.name() + ": " + fault);
    return image(name, size) && size;
}

}  // namespace

// The index is the type's place in kFigureTypes, not its enum value. A type not listed there gives
// an index one past the last table, and at() throws.
const std::vector<ColorEntry>& FigureLooks::colorsOf(FigureType type) const {
    const auto at = std::find(kFigureTypes.begin(), kFigureTypes.end(), type);
    return colors.at(static_cast<std::size_t>(at - kFigureTypes.begin()));
}

namespace {

// The figures' atlas data and colour tables, with `image` checking or loading
// the atlas image. Every part is checked, so that one start names all that is broken.
std::optional<FigureLooks> figureLooks(const AtlasImage& image) {
    auto art = FigureArt::load();
    bool complete = art && holdsEveryFigure(*art->atlas);
    complete =
        (art ? atlasImage(image, kFigureAtlas, *art->atlas) : image(kFigureAtlas, std::nullopt)) &&
        complete;
    std::vector<std::string_view> names;
    for (const FigureType type : kFigureTypes) names.push_back(figureArtName(type));
    auto colors = ColorTable::loadAll(names);
    if (!complete || !colors) return std::nullopt;
    return FigureLooks{std::move(*art), std::move(*colors)};
}

// The face animation, with `image` checking or loading each of its atlas images.
std::shared_ptr<const engine::BoneAnimationData> faceLooks(const AtlasImage& image) {
    auto animation = loadFaceAnimation();
    if (!animation) return nullptr;
    bool complete = true;
    for (std::size_t i = 0; i < animation->materials.size(); ++i)
        complete = atlasImage(image, animation->materials[i], *animation->atlases[i]) && complete;
    return complete ? animation : nullptr;
}

}  // namespace

namespace {

AtlasImage loading(TextureService& textures) {
    return [&textures](const std::string& name, std::optional<PixelSize> size) {
        return textures.preloadImage(name, size) != nullptr;
    };
}

AtlasImage checking(const TextureService& textures) {
    return [&textures](const std::string& name, std::optional<PixelSize> size) {
        return textures.checkImage(name, size);
    };
}

}  // namespace

std::optional<FigureLooks> loadFigureLooks(TextureService& textures) {
    return figureLooks(loading(textures));
}

std::shared_ptr<const engine::BoneAnimationData> loadFaceLooks(TextureService& textures) {
    return faceLooks(loading(textures));
}

bool checkFigureLooks(const TextureService& textures) {
    return figureLooks(checking(textures)).has_value();
}

bool checkFaceLooks(const TextureService& textures) {
    return faceLooks(checking(textures)) != nullptr;
}

void loadEffectImages(TextureService& textures) {
    for (const char* image : kEffectImages) textures.preloadImage(image);
}
