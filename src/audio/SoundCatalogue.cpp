#include "audio/SoundCatalogue.h"

#include "engine/core/Random.h"

std::string SoundCatalogue::effectName(SoundId type) {
    const SoundEffect* effect = findSoundEffect(type);
    if (!effect) return "";
    if (effect->variants == 0) return std::string(effect->name);
    return std::string(effect->name) +
           std::to_string(engine::Random::range(1, effect->variants + 1));
}

float SoundCatalogue::volume(SoundId) {
    return 1.0f;
}
