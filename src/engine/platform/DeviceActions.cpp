// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/DeviceActions.h"

namespace engine {
namespace {

// Holds the current implementation in a function-local static, so the recorder exists at the first
// call, even one made during static initialisation.
std::unique_ptr<DeviceActions>& currentActions() {
    static std::unique_ptr<DeviceActions> actions = std::make_unique<RecordingDeviceActions>();
    return actions;
}

}  // namespace

DeviceActions& DeviceActions::current() {
    return *currentActions();
}

void DeviceActions::installOwned(std::unique_ptr<DeviceActions> actions) {
    // Destroys the previous implementation; references to it from current() end here.
    currentActions() = std::move(actions);
}

}  // namespace engine
