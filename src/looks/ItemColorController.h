#pragma once
// The looks of one figure: four tinted atlas sprites (body, spot, border and
// pattern), one entry of the figure's colour table, and the pattern shown, which
// fades in and out over 0.25 s. Before its first frame it swaps the figure's
// placeholder textures and, unless a colour was given already, picks a random one.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/AtlasSprite.h"
#include "looks/ItemColorStruct.h"

class ItemColorController : public engine::Component {
public:
    static constexpr std::int32_t MAX_PATTERN_COUNT = 2;

    engine::Ref<engine::AtlasSprite> selfSprite;
    engine::Ref<engine::AtlasSprite> spotSprite;
    engine::Ref<engine::AtlasSprite> borderSprite;
    engine::Ref<engine::AtlasSprite> patternSprite;
    std::vector<ItemColorStruct> list_Colors;

    std::int32_t CurrentColor() const { return currentColor; }
    // Stores the index and applies that entry.
    void CurrentColor(std::int32_t value);
    std::int32_t CurrentPatternID() const { return currentPatternID; }

    // A random entry other than the one in use, stored and applied.
    void SetRndColor();
    // Tints body, spot and border with entry `colorId` (entry 0 when out of range);
    // the stored index and the pattern stay as they are.
    void ChangeColor(std::int32_t colorId);
    // Another pattern (1..MAX_PATTERN_COUNT) fades in, 0 or a number above the
    // count fades the pattern out; the number shown already changes nothing.
    void ChangePattern(std::int32_t pattrenId, std::int32_t figureType);
    // Fades the pattern's opacity to 1 or 0 from where it is; nothing when it is there.
    void PatternShow(bool flag);
    void ShowPatternImmediately(std::int32_t paternId);
    void HidePatternImmediately();

    // The pattern texture name of a figure type ("heart_pattern_" + 2 …).
    static std::string PatternTextureName(std::int32_t figureType, std::int32_t patternId);

    void start() override;

private:
    void ChangeColor(const ItemColorStruct& colorStruct);
    // Entry `colorId`, entry 0 when out of range, none for an empty table.
    const ItemColorStruct* EntryOrFirst(std::int32_t colorId) const;
    void OnPatternChangeColor(float val);

    std::int32_t currentColor = -1;
    std::int32_t currentPatternID = 0;
};
