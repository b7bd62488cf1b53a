// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client connection to an X display that finds a program's window, looks at
// it and drives it with real input (the XTEST extension), as a person would.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "e2e/Screenshot.h"

class X11Session {
public:
    using WindowId = unsigned long;
    using Deadline = std::chrono::steady_clock::time_point;

    // Nothing when the display does not answer or lacks XTEST.
    static std::unique_ptr<X11Session> connect(const std::string& displayName);
    ~X11Session();

    // A mapped top-level window that names `pid` as its owner.
    std::optional<WindowId> windowOf(pid_t pid);
    // The root window: capturing it gives what the screen shows.
    WindowId root() const;
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The screen's size, at 0,0.
    Geometry screen() const;
    // Where the window's contents lie on the screen; nothing when it is gone.
    std::optional<Geometry> geometry(WindowId window);
    // The class half of the window's WM_CLASS (what launchers match by); empty when unset.
    std::string windowClass(WindowId window);
    // The width and height of the first picture in the window's _NET_WM_ICON;
    // nothing when it has none.
    std::optional<std::pair<int, int>> iconSize(WindowId window);
    // The window's contents; nothing when it is gone or not viewable.
    std::optional<Screenshot> capture(WindowId window);

    // A left click at a point of the window, in window pixels.
    void click(WindowId window, int x, int y);
    // Gives the window the keyboard and taps (presses and releases) one key by
    // its X name ("Escape", "a", "F11"); false when the name is unknown.
    bool tapKey(WindowId window, const std::string& keyName);
    // Gives the window the keyboard and presses (down) or releases one key.
    bool setKey(WindowId window, const std::string& keyName, bool down);

    struct RootMessage {
        WindowId window = 0;  // the window it speaks for
        long first = 0;       // its first datum
    };
    // The first client message of `type` (an atom's name) that a client sent
    // to the root window, as a window manager hears it; nothing by the deadline.
    std::optional<RootMessage> rootMessage(const std::string& type, Deadline deadline);

    // A window-manager ping, answered from the app's event loop once it has
    // read every event sent before it: true when the answer came by the deadline.
    bool ping(WindowId window, Deadline deadline);

private:
    std::optional<WindowId> windowOf(pid_t pid, WindowId under, int depth);

    struct Impl;
    explicit X11Session(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
