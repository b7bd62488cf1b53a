/*
 * Looks up an effect in a constant table and returns either its fixed name or its prefix with a
 * random number; nothing is remembered between calls, so a variant may repeat at once.
 */
#include "audio/SoundDefines.h"

#include "engine/core/Random.h"

namespace {

struct Effect {
    SOUND_TYPE type;
    const char* name;  // a prefix when variants > 0, else the whole name
    int variants;
};

constexpr Effect kEffects[] = {
    {SOUND_TYPE::CIRCLE, "Circle_", 4},
    {SOUND_TYPE::HART, "Hart_", 6},
    {SOUND_TYPE::SQUARE, "Square_", 5},
    {SOUND_TYPE::TRIANGLE, "Triangle_", 5},
    {SOUND_TYPE::STAR, "Star_", 6},
    {SOUND_TYPE::BEAN, "Bean_", 8},
    {SOUND_TYPE::FLOWER, "Flower_", 5},
    {SOUND_TYPE::LAUGHT, "Laught_", 3},
    {SOUND_TYPE::FACE, "Face_", 5},
    {SOUND_TYPE::ROTATE, "Rotate_", 2},
    {SOUND_TYPE::SUCK, "Suck_1", 0},
    {SOUND_TYPE::ITEM_CHANGE, "Item_change_1", 0},
    {SOUND_TYPE::BACK, "Back_1", 0},
    {SOUND_TYPE::BUBBLE, "Bubble_1", 0},
    {SOUND_TYPE::DISINTEGRATION, "Disintegration_", 5},
};

}  // namespace

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    for (const Effect& e : kEffects) {
        if (e.type != type) continue;
        // Must come before the draw: "Suck_1" is already complete, and with 0 variants the range
        // would be empty.
        if (e.variants == 0) return e.name;
        // The upper bound is exclusive, hence the + 1: ROTATE with 2 variants draws from range(1,
        // 3).
        return e.name + std::to_string(engine::Random::range(1, e.variants + 1));
    }
    return "";
}

float SoundDefines::GetVolume(SOUND_TYPE) {
    return 1.0f;
}
