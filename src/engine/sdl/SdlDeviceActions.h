// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device actions on SDL2. A URL goes to SDL_OpenURL (xdg-open on Linux), a
// phone store link as the desktop software centre's app page (desktopLink()),
// after the window has left full screen so that what opens can be seen. SDL
// reports success whether or not anything opens, so the link is handed over
// only when xdg-open is installed and a program claims its scheme; otherwise an
// error line says what is missing. Vibration is a short rumble on haptic
// device 0 when there is one that can rumble, else nothing. SDL types stay in
// the .cpp.

#include <memory>
#include <string_view>

#include "engine/platform/DeviceActions.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

class SdlDeviceActions : public DeviceActions {
public:
    SdlDeviceActions();
    ~SdlDeviceActions() override;
    SdlDeviceActions(const SdlDeviceActions&) = delete;
    SdlDeviceActions& operator=(const SdlDeviceActions&) = delete;

    bool openURL(std::string_view url) override;
    void vibrate() override;
    bool canVibrate() const;
    // The window to take out of full screen before a URL opens; none: no window.
    void setWindow(SdlWindow* window) { window_ = window; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SdlWindow* window_ = nullptr;
};

}  // namespace engine
