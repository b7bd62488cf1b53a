// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules the play scene must keep on every frame, checked from outside:
// each figure is in the roster or in its pool list (once), never both; parked figures
// are kinematic at the parking place; every figure in play lies inside the view
// the camera shows (one being swallowed rides on its swallower and may swing
// past it); no position or velocity is NaN or infinite; the controller holds a
// press only while a button or finger is down.

#include <string>
#include <vector>

class PlayController;

// The broken rules, one line each; empty when all hold.
std::vector<std::string> checkPlayInvariants(const PlayController& game);

// The sum of the squared sizes (x) of the figures in play.
float sumOfSquaredSizes(const PlayController& game);
