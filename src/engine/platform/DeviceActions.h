// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the app asks of the device besides drawing and sound: open a URL in the
// system (the store page) and give a short vibration. One process-wide
// implementation is current; until a backend installs its own, a recorder
// stands in, so nothing is ever launched headless or in tests.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DeviceActions {
public:
    virtual ~DeviceActions() = default;

    // Hands `url` to the system; false when the system has nothing that opens it.
    virtual bool openURL(std::string_view url) = 0;
    // A short buzz; nothing where the device cannot vibrate.
    virtual void vibrate() = 0;
    // Whether the device has an app store whose page a link can open (a browser has none).
    virtual bool hasAppStore() const { return true; }

    static DeviceActions& current();
    // Makes `actions` (not null) the current implementation and returns it.
    template <class T>
    static T& install(std::unique_ptr<T> actions) {
        T& installed = *actions;
        installOwned(std::move(actions));
        return installed;
    }

private:
    static void installOwned(std::unique_ptr<DeviceActions> actions);
};

// Records instead of acting: what was opened, in order, and how often it vibrated.
class RecordingDeviceActions : public DeviceActions {
public:
    using OpenListener = std::function<void(const std::string& url)>;

    RecordingDeviceActions() = default;
    // `onOpen` hears of each URL as it is recorded (a headless run prints it).
    explicit RecordingDeviceActions(OpenListener onOpen) : onOpen_(std::move(onOpen)) {}

    bool openURL(std::string_view url) override {
        openedURLs_.emplace_back(url);
        if (onOpen_) onOpen_(openedURLs_.back());
        return true;
    }
    void vibrate() override { ++vibrations_; }

    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    int vibrations() const { return vibrations_; }

private:
    OpenListener onOpen_;
    std::vector<std::string> openedURLs_;
    int vibrations_ = 0;
};

}  // namespace engine
