#include "scenes/SceneArt.h"

#include <algorithm>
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
    for (const FigureType type : kFigureTypes)
        for (const std::string& name : figureTextureNames(type))
            if (atlas.indexOf(name) < 0) lacking += (lacking.empty() ? "" : ", ") + name;
    if (lacking.empty()) return true;
    engine::Log::error(std::string("Could not load atlas Atlases/") + kFigureAtlas +
                       ": no textures " + lacking);
    return false;
}

// The image of `atlas` (named `image` in Images/Atlas), checked against the
// size and frames of the atlas data.
bool preloadAtlasImage(TextureService& textures, const std::string& image,
                       const engine::TextureAtlas& atlas) {
    std::string fault;
    const std::optional<PixelSize> size = atlasImageSize(atlas, fault);
    if (!size) engine::Log::error("Could not load atlas Atlases/" + atlas.name() + ": " + fault);
    return textures.preloadImage(image, size) && size;
}

}  // namespace

const std::vector<ColorEntry>& FigureLooks::colorsOf(FigureType type) const {
    const auto at = std::find(kFigureTypes.begin(), kFigureTypes.end(), type);
    return colors.at(static_cast<std::size_t>(at - kFigureTypes.begin()));
}

std::optional<FigureLooks> loadFigureLooks(TextureService& textures) {
    // Every part is checked, so that one start names all that is broken.
    auto art = FigureArt::load();
    bool complete = art && holdsEveryFigure(*art->atlas);
    complete = (art ? preloadAtlasImage(textures, kFigureAtlas, *art->atlas)
                    : textures.preloadImage(kFigureAtlas) != nullptr) &&
               complete;
    std::vector<std::string_view> names;
    for (const FigureType type : kFigureTypes) names.push_back(figureArtName(type));
    auto colors = ColorTable::loadAll(names);
    if (!complete || !colors) return std::nullopt;
    return FigureLooks{std::move(*art), std::move(*colors)};
}

std::shared_ptr<const engine::BoneAnimationData> loadFaceLooks(TextureService& textures) {
    auto animation = loadFaceAnimation();
    if (!animation) return nullptr;
    bool complete = true;
    for (std::size_t i = 0; i < animation->materials.size(); ++i)
        complete = preloadAtlasImage(textures, animation->materials[i], *animation->atlases[i]) &&
                   complete;
    return complete ? animation : nullptr;
}

void loadEffectImages(TextureService& textures) {
    for (const char* image : kEffectImages) textures.preloadImage(image);
}
