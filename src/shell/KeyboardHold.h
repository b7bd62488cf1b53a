// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's session lets the full-screen toy hold, a service of the
// scene that the window loop adds once the window is open; absent headless.

#include "engine/core/Service.h"

struct KeyboardHold : engine::Service {
    // The desktop may take keys (Super, Alt+Tab) from the toy whatever it asks.
    bool desktopMayTakeKeys = false;
};
