/*
 * Looks up an effect in a constant table and returns either its fixed name or its prefix with a
 * random number; nothing is remembered between calls, so a variant may repeat at once.
 */
#include "audio/SoundCatalogue.h"

#include "engine/core/Random.h"

namespace {

struct Effect {
    SoundId type;
    const char* name;  // a prefix when variants > 0, else the whole name
    int variants;
};

constexpr Effect kEffects[] = {
    {SoundId::Circle, "Circle_", 4},
    {SoundId::Heart, "Hart_", 6},
    {SoundId::Square, "Square_", 5},
    {SoundId::Triangle, "Triangle_", 5},
    {SoundId::Star, "Star_", 6},
    {SoundId::Bean, "Bean_", 8},
    {SoundId::Flower, "Flower_", 5},
    {SoundId::Laugh, "Laught_", 3},
    {SoundId::Face, "Face_", 5},
    {SoundId::Rotate, "Rotate_", 2},
    {SoundId::Suck, "Suck_1", 0},
    {SoundId::FigureChange, "Item_change_1", 0},
    {SoundId::Back, "Back_1", 0},
    {SoundId::Bubble, "Bubble_1", 0},
    {SoundId::Split, "Disintegration_", 5},
};

}  // namespace

std::string SoundCatalogue::effectName(SoundId type) {
    for (const Effect& e : kEffects) {
        if (e.type != type) continue;
        if (e.variants == 0) return e.name;
        // The upper bound is exclusive, hence the + 1: Circle with 4 variants draws from range(1,
        // 5), giving "Circle_1" to "Circle_4" without a leading zero.
        return e.name + std::to_string(engine::Random::range(1, e.variants + 1));
    }
    return "";
}

float SoundCatalogue::volume(SoundId) {
    return 1.0f;
}
