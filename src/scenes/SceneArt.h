// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The art the scenes are built from, loaded and checked before anything is
// shown. Each part that is missing or broken is an error line naming its
// resource and what is wrong. Images go through the scene's texture service,
// as the swaps of the first frame will ask for them, so that those find them
// decoded. The check* forms read the data and check the images' files and
// structure without decoding them, for a scene built later (play, from the
// menu): its images are decoded when it is built.

#include <memory>
#include <optional>
#include <vector>

#include "common/FigureType.h"
#include "engine/bones/BoneAnimationData.h"
#include "looks/ColorEntry.h"
#include "looks/FigureSprites.h"

class TextureService;

// What every figure is drawn with.
struct FigureLooks {
    FigureArt art;
    std::vector<std::vector<ColorEntry>> colors;  // one table per kFigureTypes entry, in order

    const std::vector<ColorEntry>& colorsOf(FigureType type) const;
};

// The figure atlas (its data, holding every figure's textures, and its image)
// and every figure's colour table; none when one of them is missing or broken.
std::optional<FigureLooks> loadFigureLooks(TextureService& textures);

// The face animation (with the bones and clips that faces play) and the images
// of its atlases; none when one of them is missing or broken.
std::shared_ptr<const engine::BoneAnimationData> loadFaceLooks(TextureService& textures);

// Whether loadFigureLooks and loadFaceLooks would find their data and
// images whole, saying what is broken as they do; no image is decoded.
bool checkFigureLooks(const TextureService& textures);
bool checkFaceLooks(const TextureService& textures);

// The effects' images. An effect can do without its image (it is then not
// seen), so a missing or broken one is only its error line.
void loadEffectImages(TextureService& textures);
