/*
 * Tints a figure's sprites from a colour table and fades its pattern. Setting a colour reaches
 * body, spot and border at once, while the pattern takes its tint when OnPatternChangeColor writes
 * an opacity, as each fade step and both immediate methods do. ChangePattern settles the number
 * and the texture, then leaves the fade to PatternShow, which goes by the alpha on the sprite and
 * not by the stored number.
 */
#include "looks/ItemColorController.h"

#include <string>

#include "assets/SpriteTexturesController.h"
#include "common/FigureType.h"
#include "common/UsefulFeatures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kPatternFadeTime = 0.25f;

}  // namespace

std::string ItemColorController::PatternTextureName(std::int32_t figureType,
                                                    std::int32_t patternId) {
    const std::string_view art = FigureArtName(static_cast<FIGURE_TYPE>(figureType));
    return (art.empty() ? std::string() : std::string(art) + "_pattern_") +
           std::to_string(patternId);
}

void ItemColorController::CurrentColor(std::int32_t value) {
    currentColor = value;
    ChangeColor(value);
}

void ItemColorController::SetRndColor() {
    const auto count = static_cast<std::int32_t>(list_Colors.size());
    // With an empty table the index stays as it was and no sprite is tinted.
    if (count == 0) return;
    // A one-entry table has nothing else to offer.
    CurrentColor(count > 1
                     ? UsefulFeatures::GenerateRndId(0, count, static_cast<float>(currentColor))
                     : engine::Random::range(0, count));
}

// The pointer leads into list_Colors, so it holds only until the table changes; the callers here
// use it at once and keep none.
const ItemColorStruct* ItemColorController::EntryOrFirst(std::int32_t colorId) const {
    if (list_Colors.empty()) return nullptr;
    const bool inTable = colorId >= 0 && colorId < static_cast<std::int32_t>(list_Colors.size());
    return &list_Colors[inTable ? static_cast<std::size_t>(colorId) : 0];
}

void ItemColorController::ChangeColor(std::int32_t colorId) {
    if (const ItemColorStruct* entry = EntryOrFirst(colorId)) ChangeColor(*entry);
}

void ItemColorController::ChangeColor(const ItemColorStruct& colorStruct) {
    if (auto* s = selfSprite.get()) s->setColor(colorStruct.outerColor.toColor());
    if (auto* s = spotSprite.get()) s->setColor(colorStruct.innerColor.toColor());
    if (auto* s = borderSprite.get()) s->setColor(colorStruct.borderColor.toColor());
}

void ItemColorController::ChangePattern(std::int32_t pattrenId, std::int32_t figureType) {
    // Compared with the number as asked for, before it is limited: since 3 is stored as 0, asking
    // for 3 again passes this test and ends in PatternShow, which does nothing once the alpha is
    // 0.
    if (pattrenId == currentPatternID) return;
    if (pattrenId > MAX_PATTERN_COUNT) {
        currentPatternID = 0;
        PatternShow(false);
        return;
    }
    currentPatternID = pattrenId;
    if (currentPatternID == 0) {
        PatternShow(false);
        return;
    }
    // Set while the sprite is still transparent when no pattern was shown, so the picture is in
    // place before the fade makes it visible.
    if (auto* s = patternSprite.get()) s->setTexture(PatternTextureName(figureType, pattrenId));
    PatternShow(true);
}

void ItemColorController::PatternShow(bool flag) {
    engine::AtlasSprite* sprite = patternSprite.get();
    if (!sprite) return;
    const float target = flag ? 1.0f : 0.0f;
    const float alpha = sprite->color().a;
    // A pattern at full opacity needs no fade, so a change from 1 to 2 shows the new texture at
    // once.
    if (alpha == target) return;
    engine::Tween::valueTo(sprite->gameObject(), alpha, target,
                           {.time = kPatternFadeTime,
                            .ease = engine::Ease::linear,
                            .callbackTarget = engine::Ref<engine::GameObject>(gameObject())},
                           [this](float val) { OnPatternChangeColor(val); });
}

void ItemColorController::OnPatternChangeColor(float val) {
    engine::AtlasSprite* sprite = patternSprite.get();
    if (!sprite) return;
    // A figure without a colour yet takes the first entry's pattern colour.
    const ItemColorStruct* entry = EntryOrFirst(currentColor);
    // Without a table the sprite keeps its own red, green and blue. The alpha comes from val in
    // either case, not from the entry.
    engine::Color c = entry ? entry->patternColor.toColor() : sprite->color();
    c.a = val;
    sprite->setColor(c);
}

void ItemColorController::ShowPatternImmediately(std::int32_t paternId) {
    // Only the number and the opacity are set; the sprite keeps the texture it already has.
    currentPatternID = paternId;
    OnPatternChangeColor(1);
}

void ItemColorController::HidePatternImmediately() {
    currentPatternID = 0;
    OnPatternChangeColor(0);
}

void ItemColorController::start() {
    SpriteTexturesController::ChangeTexturesAllChild(&gameObject());
    // A colour set before the first frame, even index 0, differs from -1 and is kept.
    if (currentColor == -1) SetRndColor();
}
