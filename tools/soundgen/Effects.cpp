// SPDX-License-Identifier: GPL-3.0-or-later
#include "Effects.h"

#include "ActionEffects.h"
#include "FigureEffects.h"
#include "audio/SoundEffects.h"

namespace soundgen {
namespace {

using Family = std::function<Sound(int variant)>;

// The recipe of every listed effect; a member added to the list without one
// is a missed case here.
Family familyOf(SoundId id) {
    switch (id) {
        case SoundId::Circle:
            return circle;
        case SoundId::Heart:
            return heart;
        case SoundId::Square:
            return square;
        case SoundId::Triangle:
            return triangle;
        case SoundId::Star:
            return star;
        case SoundId::Bean:
            return bean;
        case SoundId::Flower:
            return flower;
        case SoundId::Laugh:
            return laugh;
        case SoundId::Face:
            return face;
        case SoundId::Rotate:
            return rotate;
        case SoundId::Suck:
            return suck;
        // The names differ here and for Split below: the pairing is made by this switch alone.
        case SoundId::FigureChange:
            return itemChange;
        case SoundId::Back:
            return back;
        case SoundId::Bubble:
            return bubble;
        case SoundId::Split:
            return disintegration;
        // These two have no recipe and yield an empty function, which throws
        // std::bad_function_call when called, so the effect table must not list them.
        case SoundId::None:
        case SoundId::All:
            break;
    }
    return nullptr;
}

}  // namespace

// Only collects the recipes; a sound is synthesized when its function is called.
std::vector<Recipe> effectRecipes() {
    std::vector<Recipe> out;
    for (const SoundEffect& effect : kSoundEffects) {
        const Family family = familyOf(effect.id);
        // Variants are numbered from 1 in the order of the clip names, so reordering those names
        // changes which sound each gets. The lambda copies family and number, because both locals
        // are gone by the time it runs.
        int variant = 0;
        for (const std::string& name : effect.clipNames())
            out.push_back({name, [family, v = ++variant] { return family(v); }});
    }
    return out;
}

}  // namespace soundgen
