// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of display session the window opens on, from the environment and
// the video driver SDL chose, and what that lets a full-screen window hold.
//
//   X11       an X server of its own (Xorg, a kiosk): the keyboard grab holds
//             every key
//   Xwayland  an X11 window on a Wayland desktop: the compositor honours the
//             grab only when the window asks it to (GNOME reads the
//             _XWAYLAND_MAY_GRAB_KEYBOARD client message for this)
//   Wayland   a native Wayland window: the compositor's shortcuts inhibitor
//             holds the keys where it offers one, with the user's consent
//
// In both Wayland kinds the desktop, not the toy, has the last word.

#include <string_view>

#include "engine/platform/Environment.h"

namespace engine {

enum class DisplaySession { X11, Xwayland, Wayland, Other };

// True when the environment names a display a window can open on: DISPLAY or
// WAYLAND_DISPLAY set and not empty, or a video driver asked for by name
// (SDL_VIDEODRIVER, a console or a test driver). Without one SDL would open
// an invisible window on its offscreen driver.
bool displayNamed(const Environment& environment);

// The session of a window on SDL's video driver `driver` ("x11", "wayland",
// …). An X11 window is on Xwayland when the X server has the XWAYLAND
// extension, or, failing that knowledge, when WAYLAND_DISPLAY is set.
DisplaySession displaySession(std::string_view driver, const Environment& environment,
                              bool xwaylandExtension);

// True when the desktop may take keys (Super, Alt+Tab) from the full-screen
// window in that session whatever the window asks.
bool desktopMayTakeKeys(DisplaySession session);

}  // namespace engine
