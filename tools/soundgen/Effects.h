// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects: one recipe per family, the variants of a family differing
// in pitch or rhythm. Short (0.15–0.8 s), soft, all equally loud, each starting
// and ending on silence.

#include <vector>

#include "Recipe.h"

namespace soundgen {

constexpr int kEffectRate = 44100;

// Every effect, family by family.
std::vector<Recipe> effectRecipes();

}  // namespace soundgen
