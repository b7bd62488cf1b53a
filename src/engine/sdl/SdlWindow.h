// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop window on SDL2: opens full screen or windowed, pumps platform
// events into the next input frame, tracks the screen size and measures the
// real frame time. SDL types stay in the .cpp; drawing backends reach the SDL
// window through the opaque handle.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct WindowSettings {
    std::string title = "Pebble Jar";
    // The class the desktop matches the window to its launcher by (the
    // launcher's StartupWMClass, the Wayland app id).
    std::string windowClass = "com.lumowick.pebblejar";
    // The resource of the picture the desktop shows for the window (taskbar,
    // switcher); none keeps the desktop's own.
    std::string icon = "Images/icon";
    bool fullscreen = true;
    int width = 1280;  // windowed size
    int height = 720;
    bool vsync = true;
};

class SdlWindow : public InputSource {
public:
    // Throws std::runtime_error with SDL's message when no window can be opened.
    explicit SdlWindow(const WindowSettings& settings);
    // The size in pixels that a window opened with `settings` is expected to have
    // (the display's for full screen, the asked size otherwise), found without
    // opening one; the asked size when the display cannot be asked.
    static std::pair<int, int> expectedSize(const WindowSettings& settings);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void poll(InputFrame& next) override;
    // True once the window manager asked the window to close.
    bool quitRequested() const;
    // Seconds since the previous call (the first call gives 0); called as a frame begins.
    float frameSeconds();
    // Waits before the next frame. With `idleSeconds` 0 (the scene is busy) until
    // one display refresh after the present frame began, so that a frame that
    // presents nothing (or presents without waiting for vertical sync) does not
    // run ahead of the display; with more, until an event arrives or that many
    // seconds pass. Neither takes events from the queue.
    void waitForNextFrame(double idleSeconds);
    // True once after the window's contents were lost (uncovered, shown again,
    // resized): they must be drawn again.
    bool takeExposed();
    // The SDL_Window*, for drawing backends.
    void* nativeHandle() const;
    bool hasTouchScreen() const;
    // True while the window fills the display and holds the keyboard and mouse.
    bool fullscreen() const;
    // Full screen hides the pointer; a parent's screen shows it. Nothing in a window,
    // which always shows it.
    void setPointerShown(bool shown);
    // Becomes a window of the display's size that lets the keyboard and mouse go
    // and shows the pointer, so that a program the toy opens can be seen and used.
    // Nothing when it is a window already. Full screen comes back as soon as
    // the window has the focus again after losing it, or at returnToFullscreen().
    void leaveFullscreen();
    // Fills the display again, holding the keyboard and mouse, after
    // leaveFullscreen(); nothing otherwise (a --windowed run stays a window).
    void returnToFullscreen();
    // The session the window opened on, and whether its desktop may take keys
    // from the full-screen window whatever it asks (DisplaySession.h).
    bool desktopMayTakeKeys() const;

private:
    // Closes the sensor and window and quits the subsystems this window started.
    void releaseSdl();
    // Takes the keyboard and mouse for full screen and hides the pointer unless shown.
    void holdInput();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
