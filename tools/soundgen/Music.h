// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music tracks: gentle loops of 30–60 s, each composed from a seeded
// style (tempo, key, chords, instruments). Every note is mixed into the loop
// wrapped around its end, and the echo runs as if the loop had always been
// playing, so the seam is as smooth as any other moment. A track opens with a
// short fade-in that is heard once: the file marks where its repeats begin.

#include <vector>

#include "Recipe.h"

namespace soundgen {

std::vector<Recipe> musicRecipes();

}  // namespace soundgen
