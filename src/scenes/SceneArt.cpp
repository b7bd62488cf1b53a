#include "scenes/SceneArt.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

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

}  // namespace

const std::vector<ColorEntry>& FigureLooks::colorsOf(FigureType type) const {
    const auto at = std::find(kFigureTypes.begin(), kFigureTypes.end(), type);
    return colors.at(static_cast<std::size_t>(at - kFigureTypes.begin()));
}

namespace {

// The figures' atlas data and colour tables, with `image` checking or loading
// the atlas image. Every part is checked, so that one start names all that is broken.
std::optional<FigureLooks> figureLooks(const std::function<bool(const char*)>& image) {
    auto art = FigureArt::load();
    bool complete = art && holdsEveryFigure(*art->atlas);
    complete = image(kFigureAtlas) && complete;
    std::vector<std::string_view> names;
    for (const FigureType type : kFigureTypes) names.push_back(figureArtName(type));
    auto colors = ColorTable::loadAll(names);
    if (!complete || !colors) return std::nullopt;
    return FigureLooks{std::move(*art), std::move(*colors)};
}

// The face animation, with `image` checking or loading each of its atlas images.
std::shared_ptr<const engine::BoneAnimationData> faceLooks(
    const std::function<bool(const std::string&)>& image) {
    auto animation = loadFaceAnimation();
    if (!animation) return nullptr;
    bool complete = true;
    for (const std::string& atlas : animation->materials) complete = image(atlas) && complete;
    return complete ? animation : nullptr;
}

}  // namespace

std::optional<FigureLooks> loadFigureLooks(TextureService& textures) {
    return figureLooks([&](const char* image) { return textures.preloadImage(image) != nullptr; });
}

std::shared_ptr<const engine::BoneAnimationData> loadFaceLooks(TextureService& textures) {
    return faceLooks(
        [&](const std::string& image) { return textures.preloadImage(image) != nullptr; });
}

bool checkFigureLooks(const TextureService& textures) {
    return figureLooks([&](const char* image) { return textures.checkImage(image); }).has_value();
}

bool checkFaceLooks(const TextureService& textures) {
    return faceLooks([&](const std::string& image) { return textures.checkImage(image); }) !=
           nullptr;
}

void loadEffectImages(TextureService& textures) {
    for (const char* image : kEffectImages) textures.preloadImage(image);
}
