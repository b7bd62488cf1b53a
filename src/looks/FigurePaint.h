// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The looks of one figure: four tinted atlas sprites (body, spot, border and
// pattern), one entry of the figure's colour table, and the pattern shown, which
// fades in and out over 0.25 s. Before its first frame it swaps the figure's
// placeholder textures and, unless a colour was given already, picks a random one.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/FigureType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/AtlasSprite.h"
#include "looks/ColorEntry.h"

class FigurePaint : public engine::Component {
public:
    static constexpr std::int32_t kMaxPatternCount = 2;

    engine::Ref<engine::AtlasSprite> bodySprite;
    engine::Ref<engine::AtlasSprite> spotSprite;
    engine::Ref<engine::AtlasSprite> borderSprite;
    engine::Ref<engine::AtlasSprite> patternSprite;
    std::vector<ColorEntry> colors;

    std::int32_t colorIndex() const { return colorIndex_; }
    // Stores the index and applies that entry.
    void setColorIndex(std::int32_t value);
    std::int32_t patternId() const { return patternId_; }

    // The spot colour of the entry in use (entry 0 for an index outside the
    // table); none for an empty table.
    std::optional<engine::Color> spotColor() const;
    // A random entry other than the one in use, stored and applied.
    void pickRandomColor();
    // Tints body, spot and border with entry `colorId` (entry 0 when out of range);
    // the stored index and the pattern stay as they are.
    void applyColor(std::int32_t colorId);
    // Another pattern (1..kMaxPatternCount) fades in, 0 or a number above the
    // count fades the pattern out; the number shown already changes nothing.
    void changePattern(std::int32_t patternId, std::int32_t figureType);
    // Fades the pattern's opacity to 1 or 0 from where it is; nothing when it is there.
    void showPattern(bool flag);
    // Shows pattern `patternId` of the figure type at full opacity, or hides the
    // pattern, at once; a fade under way stops.
    void showPatternAtOnce(std::int32_t patternId, FigureType figureType);
    void hidePatternAtOnce();

    // The pattern texture name of a figure type ("heart_pattern_" + 2 …).
    static std::string patternTextureName(std::int32_t figureType, std::int32_t patternId);

    void start() override;

private:
    void applyColor(const ColorEntry& entry);
    // Entry `colorId`, entry 0 when out of range, none for an empty table.
    const ColorEntry* entryOrFirst(std::int32_t colorId) const;
    void setPatternOpacity(float val);

    std::int32_t colorIndex_ = -1;
    std::int32_t patternId_ = 0;
};
