// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The push of every impulse and force of the play scene.

#include "engine/core/Math.h"

// Away from `awayFrom`, as seen from `at`, of length
// viewHeight × k × (1 − min(dist, 1000) / 1000).
engine::Vec2 pushVector(engine::Vec2 at, engine::Vec2 awayFrom, float k, float dist,
                        float viewHeight);
