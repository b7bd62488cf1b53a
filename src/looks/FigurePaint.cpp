// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/FigurePaint.h"

#include <string>

#include "assets/TextureService.h"
#include "common/RandomDraws.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace {

// Each fade takes this long whatever opacity it starts from, so one that begins half way simply
// runs at half the speed.
constexpr float kPatternFadeTime = 0.25f;

}  // namespace

// The type comes in as a plain number and is cast back. When figureArtName has no name for it, the
// result is the bare number, such as "2".
std::string FigurePaint::patternTextureName(std::int32_t figureType, std::int32_t patternId) {
    const std::string_view art = figureArtName(static_cast<FigureType>(figureType));
    return (art.empty() ? std::string() : std::string(art) + "_pattern_") +
           std::to_string(patternId);
}

void FigurePaint::setColorIndex(std::int32_t value) {
    // The index is stored as given, even when it lies outside the table; entryOrFirst sorts that
    // out at each use.
    colorIndex_ = value;
    applyColor(value);
}

void FigurePaint::pickRandomColor() {
    const auto count = static_cast<std::int32_t>(colors.size());
    // With an empty table the index stays as it was, -1 on a new figure.
    if (count == 0) return;
    // A one-entry table has nothing else to offer.
    setColorIndex(count > 1 ? RandomDraws::idOtherThan(0, count, static_cast<float>(colorIndex_))
                            : engine::Random::range(0, count));
}

// With three entries, both -1 and 3 give entry 0. The pointer leads into `colors`, so it must not
// be kept across a change of that table.
const ColorEntry* FigurePaint::entryOrFirst(std::int32_t colorId) const {
    if (colors.empty()) return nullptr;
    const bool inTable = colorId >= 0 && colorId < static_cast<std::int32_t>(colors.size());
    return &colors[inTable ? static_cast<std::size_t>(colorId) : 0];
}

std::optional<engine::Color> FigurePaint::spotColor() const {
    const ColorEntry* entry = entryOrFirst(colorIndex_);
    if (!entry) return std::nullopt;
    return entry->spotColor.toColor();
}

void FigurePaint::applyColor(std::int32_t colorId) {
    if (const ColorEntry* entry = entryOrFirst(colorId)) applyColor(*entry);
}

// The pattern sprite is left out because setPatternOpacity tints it together with its alpha.
// Sprites that are not set are skipped.
void FigurePaint::applyColor(const ColorEntry& entry) {
    if (auto* s = bodySprite.get()) s->setColor(entry.bodyColor.toColor());
    if (auto* s = spotSprite.get()) s->setColor(entry.spotColor.toColor());
    if (auto* s = borderSprite.get()) s->setColor(entry.borderColor.toColor());
}

void FigurePaint::changePattern(std::int32_t patternId, std::int32_t figureType) {
    if (patternId == patternId_) return;
    if (patternId > kMaxPatternCount) {
        // Stored as 0 rather than as the number asked for, so patternId() reports that no pattern
        // is shown.
        patternId_ = 0;
        showPattern(false);
        return;
    }
    patternId_ = patternId;
    if (patternId_ == 0) {
        // The texture is left alone here, so the old pattern stays visible while it fades out.
        showPattern(false);
        return;
    }
    // Going from pattern 1 to 2 at full opacity swaps only the texture: showPattern then finds the
    // alpha already at its target.
    if (auto* s = patternSprite.get()) s->setTexture(patternTextureName(figureType, patternId));
    showPattern(true);
}

void FigurePaint::showPattern(bool flag) {
    engine::AtlasSprite* sprite = patternSprite.get();
    if (!sprite) return;
    const float target = flag ? 1.0f : 0.0f;
    const float alpha = sprite->color().a;
    if (alpha == target) return;
    engine::Tween::valueTo(sprite->gameObject(), alpha, target,
                           {.time = kPatternFadeTime,
                            .ease = engine::Ease::Linear,
                            .callbackTarget = engine::Ref<engine::GameObject>(gameObject())},
                           [this](float val) { setPatternOpacity(val); });
}

void FigurePaint::setPatternOpacity(float val) {
    engine::AtlasSprite* sprite = patternSprite.get();
    if (!sprite) return;
    // A figure without a colour yet takes the first entry's pattern colour.
    const ColorEntry* entry = entryOrFirst(colorIndex_);
    // The tint is looked up again at every fade step, so a colour chosen during a fade reaches the
    // pattern with the next step.
    engine::Color c = entry ? entry->patternColor.toColor() : sprite->color();
    c.a = val;
    sprite->setColor(c);
}

void FigurePaint::showPatternAtOnce(std::int32_t patternId, FigureType figureType) {
    patternId_ = patternId;
    if (auto* s = patternSprite.get()) {
        // The fade has to stop first, or its next step would overwrite the full opacity set below.
        engine::Tween::stop(s->gameObject());
        s->setTexture(patternTextureName(static_cast<std::int32_t>(figureType), patternId));
    }
    setPatternOpacity(1);
}

void FigurePaint::hidePatternAtOnce() {
    patternId_ = 0;
    if (auto* s = patternSprite.get()) engine::Tween::stop(s->gameObject());
    setPatternOpacity(0);
}

void FigurePaint::start() {
    if (auto* textures = scene().findService<TextureService>())
        textures->swapTexturesInTree(&gameObject());
    // -1 means that no index was ever stored; a setColorIndex call before this point keeps its
    // colour.
    if (colorIndex_ == -1) pickRandomColor();
}
