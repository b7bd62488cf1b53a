// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four sprites of a figure. Every figure image of the "figures" atlas is a
// square cell with the outline at the same place, so the sprites line up when
// drawn at the same size. The figure body scales them by fixed multiples of
// its size (body x0.98, spot x4, pattern x2, border x1); their base sizes are
// the cell's size divided by those multiples, so all four always coincide.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/FigureType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/TextureAtlas.h"
#include "looks/FigurePaint.h"

// Side of a figure's outline box in world units at size 1 (size_ 1);
// colliders scale the unit outline by the same amount.
inline constexpr float kFigureOutlineSize = 640;

// Multiples of the figure's size that each sprite's scale takes.
inline constexpr float kBodySpriteScale = 0.98f;
inline constexpr float kSpotSpriteScale = 4;
inline constexpr float kPatternSpriteScale = 2;
inline constexpr float kBorderSpriteScale = 1;

// The figure atlas: its data is "Atlases/figures", its image "figures".
inline constexpr const char* kFigureAtlas = "figures";

// The atlas data and the placeholder material that all figure sprites share
// until the texture service swaps in the image.
struct FigureArt {
    std::shared_ptr<const engine::TextureAtlas> atlas;
    std::shared_ptr<engine::Material> material;

    // From "Atlases/figures"; none (with an error line) when it is missing.
    static std::optional<FigureArt> load();
};

// The atlas textures a figure of `type` shows: its body, spot, border and
// every pattern.
std::vector<std::string> figureTextureNames(FigureType type);

// Adds to `figure` its body, spot, pattern and border sprites (children, back
// to front, each at its multiple of size 1) and a FigurePaint that owns
// them with `colors` as its table; the pattern shows pattern 1, transparent.
FigurePaint& buildFigureSprites(engine::GameObject& figure, FigureType type, const FigureArt& art,
                                std::vector<ColorEntry> colors);
