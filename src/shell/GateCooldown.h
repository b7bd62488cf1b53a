// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause the parental gate keeps after wrong answers, a service of the
// scene that outlives the menu's rebuilds: a child who goes to play and back
// comes to a gate that still rests, and the pause keeps doubling.

#include "engine/core/Service.h"

struct GateCooldown : engine::Service {
    int wrongInRow = 0;
    double pauseEnds = 0;  // on the scene's real clock
};
