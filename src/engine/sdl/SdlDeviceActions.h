#pragma once
// Device actions on SDL2: URLs go to SDL_OpenURL (xdg-open on Linux); vibration
// is a short rumble on haptic device 0 when there is one that can rumble, else
// nothing. SDL types stay in the .cpp.

#include <memory>
#include <string_view>

#include "engine/platform/DeviceActions.h"

namespace engine {

class SdlDeviceActions : public DeviceActions {
public:
    SdlDeviceActions();
    ~SdlDeviceActions() override;
    SdlDeviceActions(const SdlDeviceActions&) = delete;
    SdlDeviceActions& operator=(const SdlDeviceActions&) = delete;

    void openURL(std::string_view url) override;
    void vibrate() override;
    bool canVibrate() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
