// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/DisplaySession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {

// The returned lookup owns its map, moved into the closure, so it stays usable after the argument
// is gone and reads nothing of the process's real environment. A name not in the map gives
// nullopt, while a variable set to "" gives an empty string, so a case can tell unset from set but
// empty.
Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace

TEST(DisplaySession, ADisplayIsNamedByDisplayWaylandDisplayOrAnAskedForDriver) {
    struct Case {
        std::map<std::string, std::string> variables;
        bool named;
    };
    // A display variable set to "" counts as not set, and an unrelated variable such as HOME names
    // nothing. Asking for a driver is enough with neither display variable present.
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"HOME", "/root"}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"SDL_VIDEODRIVER", "kmsdrm"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.variables));
        EXPECT_EQ(displayNamed(environmentOf(c.variables)), c.named);
    }
}

TEST(DisplaySession, AnX11WindowIsOnXwaylandByTheExtensionOrAWaylandDisplay) {
    struct Case {
        const char* driver;
        std::map<std::string, std::string> variables;
        bool extension;
        DisplaySession session;
        bool desktopMayTakeKeys;
    };
    // The first two rows differ only in the extension flag, which alone turns X11 into Xwayland.
    // Without the flag a non-empty WAYLAND_DISPLAY does the same, but only for the x11 driver:
    // under dummy the same variable still gives Other.
    const Case cases[] = {
        {"x11", {{"DISPLAY", ":0"}}, false, DisplaySession::X11, false},
        {"x11", {{"DISPLAY", ":0"}}, true, DisplaySession::Xwayland, true},
        {"x11",
         {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         false,
         DisplaySession::Xwayland,
         true},
        {"x11", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}}, false, DisplaySession::X11, false},
        {"wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, DisplaySession::Wayland, true},
        {"kmsdrm", {}, false, DisplaySession::Other, false},
        {"dummy", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, DisplaySession::Other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " " + testing::PrintToString(c.variables));
        const DisplaySession session =
            displaySession(c.driver, environmentOf(c.variables), c.extension);
        EXPECT_EQ(session, c.session);
        // This takes the session just computed, not the expected one, so a wrong session can fail
        // both checks.
        EXPECT_EQ(desktopMayTakeKeys(session), c.desktopMayTakeKeys);
    }
}
