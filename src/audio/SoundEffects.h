// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound effect, written once: the catalogue plays these clips, the sound
// generator makes exactly these, and the tests hold both to this list. Header
// only, so that the generator reads it without linking the audio module.
//
// A new effect is a row here, its recipe in tools/soundgen (a function of
// FigureEffects or ActionEffects, and its case in familyOf in Effects.cpp) and
// the call that plays it; the tests iterate this list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Identifier, value, clip name under "Sounds/Effects/" and number of variants:
// with variants the name is a prefix ("Circle_" makes "Circle_1" … "Circle_4"),
// with 0 it is the one clip's whole name. The clip names are resource names and
// keep their spelling.
#define PJ_SOUND_EFFECTS(X)                  \
    X(Circle, 10, "Circle_", 4)              \
    X(Heart, 20, "Hart_", 6)                 \
    X(Square, 30, "Square_", 5)              \
    X(Triangle, 40, "Triangle_", 5)          \
    X(Star, 50, "Star_", 6)                  \
    X(Bean, 60, "Bean_", 8)                  \
    X(Flower, 70, "Flower_", 5)              \
    X(Laugh, 1000, "Laught_", 3)             \
    X(Face, 1100, "Face_", 5)                \
    X(Rotate, 1200, "Rotate_", 2)            \
    X(Suck, 1300, "Suck_", 4)                \
    X(FigureChange, 1400, "Item_change_", 4) \
    X(Back, 1500, "Back_", 4)                \
    X(Bubble, 1600, "Bubble_", 4)            \
    X(Split, 1700, "Disintegration_", 5)

// None and All name no effect of their own: no sound, and every sound of a request.
enum class SoundId : std::int32_t {
    None = 0,
    All = 999999,
#define PJ_SOUND_ID_ENUMERATOR(id, value, name, variants) id = value,
    PJ_SOUND_EFFECTS(PJ_SOUND_ID_ENUMERATOR)
#undef PJ_SOUND_ID_ENUMERATOR
};

struct SoundEffect {
    SoundId id;
    std::string_view name;  // a prefix when variants > 0, else the whole name
    int variants;

    // The names of its clips: the prefix numbered 1 to variants, or the one name.
    std::vector<std::string> clipNames() const {
        if (variants == 0) return {std::string(name)};
        std::vector<std::string> out;
        for (int n = 1; n <= variants; ++n) out.push_back(std::string(name) + std::to_string(n));
        return out;
    }
};

inline constexpr SoundEffect kSoundEffects[] = {
#define PJ_SOUND_EFFECT_ENTRY(id, value, name, variants) {SoundId::id, name, variants},
    PJ_SOUND_EFFECTS(PJ_SOUND_EFFECT_ENTRY)
#undef PJ_SOUND_EFFECT_ENTRY
};

// The effect of `id`; nullptr for None, All and values that are not members.
constexpr const SoundEffect* findSoundEffect(SoundId id) {
    for (const SoundEffect& e : kSoundEffects)
        if (e.id == id) return &e;
    return nullptr;
}
