// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levels of detail of a figure's solid collider, cut from its outline.

#include <span>
#include <vector>

#include "common/FigureType.h"
#include "engine/core/Math.h"
#include "play/SolidDetail.h"

// Coarsest first: one convex piece inside the hull of `trigger` (the figure's
// trigger polygon, local units at size 1), then loops of the outline simplified
// down to fewer corners, each level with fewer pieces than the next. The finest
// strays no farther than kSolidStrayLimit at the widest start size. Costs a few
// hundred microseconds per figure type.
std::vector<SolidDetail> figureSolidDetails(FigureType type, std::span<const engine::Vec2> trigger);
