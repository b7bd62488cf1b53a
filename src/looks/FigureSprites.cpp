// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/FigureSprites.h"

#include <string>

#include "common/FigureOutline.h"
#include "engine/core/Scene.h"
#include "engine/render/AtlasSprite.h"

namespace {

// Appended to the figure's art name to give the atlas texture name, so these must match the names
// in the atlas data.
constexpr const char* kBodySuffix = "_body";
constexpr const char* kSpotSuffix = "_spot";
constexpr const char* kBorderSuffix = "_border";
// Placeholders are tiny: the texture service recognises and replaces them.
constexpr int kPlaceholderSide = 4;
// Depth steps between a figure's sprites: far below the 0.001 between figures.
constexpr float kSpriteDepthStep = 0.00001f;

engine::AtlasSprite& addSprite(engine::GameObject& figure, const FigureArt& art,
                               const std::string& name, const std::string& texture,
                               float scaleMultiple, int depthOrder, engine::Color color) {
    // The outline fills only a fraction of its image, so the whole cell is larger than the outline
    // box by that factor.
    const float cell = kFigureOutlineSize / kFigureImageOutlineFraction;
    engine::GameObject& o = figure.scene().createObject(name, &figure.transform());
    // A higher order lies nearer the viewer: the body at order 0 has z 0, the border at order 3
    // has z -0.00003.
    o.transform().setLocalPosition({0, 0, -kSpriteDepthStep * static_cast<float>(depthOrder)});
    // The size below is divided by the same multiple. The spot, for instance, has scale 4 and a
    // quarter of the cell as its size, which again covers one cell.
    o.transform().setLocalScale({scaleMultiple, scaleMultiple, 1});
    return o.addComponent<engine::AtlasSprite>(engine::AtlasSpriteDef{
        .atlas = art.atlas,
        .material = art.material,
        .textureName = texture,
        .size = {cell / scaleMultiple, cell / scaleMultiple},
        .color = color,
    });
}

}  // namespace

std::optional<FigureArt> FigureArt::load() {
    auto atlas = engine::TextureAtlas::load(kFigureAtlas);
    // Without the atlas data no material is made, and the caller gets no art at all.
    if (!atlas) return std::nullopt;
    auto placeholder = engine::Texture::create(kPlaceholderSide, kPlaceholderSide);
    // The placeholder bears the atlas's name, which tells what image it stands for.
    placeholder->setName(kFigureAtlas);
    return FigureArt{std::move(atlas),
                     engine::Material::create(engine::kSpriteShader, std::move(placeholder))};
}

std::vector<std::string> figureTextureNames(FigureType type) {
    const std::string name(figureArtName(type));
    // The order is body, spot, border, then patterns from 1 up; with two patterns that makes five
    // names.
    std::vector<std::string> names{name + kBodySuffix, name + kSpotSuffix, name + kBorderSuffix};
    for (std::int32_t pattern = 1; pattern <= FigurePaint::kMaxPatternCount; ++pattern)
        names.push_back(FigurePaint::patternTextureName(static_cast<std::int32_t>(type), pattern));
    return names;
}

FigurePaint& buildFigureSprites(engine::GameObject& figure, FigureType type, const FigureArt& art,
                                std::vector<ColorEntry> colors) {
    const std::string name(figureArtName(type));
    // The clear colour is white with alpha 0, so the pattern is invisible until FigurePaint raises
    // its opacity.
    const engine::Color white = engine::Color::white(), clear{1, 1, 1, 0};
    auto& c = figure.addComponent<FigurePaint>();
    c.bodySprite = &addSprite(figure, art, "Body", name + kBodySuffix, kBodySpriteScale, 0, white);
    c.spotSprite = &addSprite(figure, art, "Spot", name + kSpotSuffix, kSpotSpriteScale, 1, white);
    // Pattern 1 is only a starting texture; FigurePaint sets another by name when a pattern is
    // chosen.
    c.patternSprite = &addSprite(
        figure, art, "Pattern", FigurePaint::patternTextureName(static_cast<std::int32_t>(type), 1),
        kPatternSpriteScale, 2, clear);
    c.borderSprite =
        &addSprite(figure, art, "Border", name + kBorderSuffix, kBorderSpriteScale, 3, white);
    // FigurePaint::start() picks its random colour from this table, so the table must be filled
    // before start() runs.
    c.colors = std::move(colors);
    return c;
}
