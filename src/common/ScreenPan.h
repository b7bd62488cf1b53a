// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where on the screen a point of the world is, from left to right, for panning
// the sound it makes.

#include "engine/core/Math.h"

// -1 at the left edge of the main camera's view, 1 at the right, clamped; 0
// without a main camera.
float screenPan(engine::Vec3 world);
