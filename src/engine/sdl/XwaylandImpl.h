// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X11 side of an SDL window on Xwayland. Private to engine/sdl.

#include <SDL.h>

namespace engine {

// True when the window's X server has the XWAYLAND extension; false for a
// window that is not on X11.
bool onXwaylandServer(SDL_Window* window);
// Asks the Wayland compositor behind Xwayland to honour the window's keyboard
// grab: the _XWAYLAND_MAY_GRAB_KEYBOARD client message, sent to the root
// window for this window. False when the window is not on X11.
bool askXwaylandToHonourGrab(SDL_Window* window);

}  // namespace engine
