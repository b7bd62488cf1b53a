// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/DisplaySession.h"

#include <optional>
#include <string>

namespace engine {
namespace {

// Sorts a window's display session from the video driver's name and a few environment variables,
// looked up through the caller's Environment. A variable that is set but empty counts as absent in
// every check here.
bool set(const Environment& environment, std::string_view name) {
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

}  // namespace

bool displayNamed(const Environment& environment) {
    return set(environment, "DISPLAY") || set(environment, "WAYLAND_DISPLAY") ||
           set(environment, "SDL_VIDEODRIVER");
}

DisplaySession displaySession(std::string_view driver, const Environment& environment,
                              bool xwaylandExtension) {
    if (driver == "wayland") return DisplaySession::Wayland;
    if (driver != "x11") return DisplaySession::Other;
    // The extension settles it alone; without it, "x11" with WAYLAND_DISPLAY=wayland-0 still gives
    // Xwayland, and X11 when that variable is empty.
    return xwaylandExtension || set(environment, "WAYLAND_DISPLAY") ? DisplaySession::Xwayland
                                                                    : DisplaySession::X11;
}

bool desktopMayTakeKeys(DisplaySession session) {
    return session == DisplaySession::Xwayland || session == DisplaySession::Wayland;
}

}  // namespace engine
