// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/SoundCatalogue.h"

#include "engine/core/Random.h"

// Builds clip names from the effects table and gives each effect's level and spacing; the
// one-argument effectName draws a variant and leaves the lookup to the other.
std::string SoundCatalogue::effectName(SoundId type) {
    return effectName(type, engine::Random::range(1, variants(type) + 1));
}

std::string SoundCatalogue::effectName(SoundId type, int variant) {
    const SoundEffect* effect = findSoundEffect(type);
    if (!effect) return "";
    if (effect->variants == 0) return std::string(effect->name);
    // Star with variant 3 gives "Star_3"; the number is not checked against the effect's count.
    return std::string(effect->name) + std::to_string(variant);
}

int SoundCatalogue::variants(SoundId type) {
    const SoundEffect* effect = findSoundEffect(type);
    return effect ? effect->variants : 0;
}

float SoundCatalogue::volume(SoundId) {
    return 1.0f;
}

float SoundCatalogue::minInterval(SoundId type) {
    // A tap on the background is a soft touch, not a drum roll.
    return type == SoundId::Back ? 0.3f : 0.15f;
}
