// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device actions in the browser: a link opens in a new tab, a buzz is
// navigator.vibrate where the device has it, and there is no app store.

#include <string_view>

#include "engine/platform/DeviceActions.h"

namespace engine {

class WebDeviceActions : public DeviceActions {
public:
    // False when the browser refused a new tab (a popup blocker).
    bool openURL(std::string_view url) override;
    void vibrate() override;
    bool hasAppStore() const override { return false; }
};

}  // namespace engine
