// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/platform/DeviceActions.h"

using namespace engine;

// Checks that the current device actions are a recorder by default, that installing one makes it
// current, and that it logs links in order and counts vibrations. Calls go through
// DeviceActions::current() and are read back from the reference install() returns.
TEST(DeviceActions, ARecorderStandsInUntilOneIsInstalled) {
    EXPECT_NE(dynamic_cast<RecordingDeviceActions*>(&DeviceActions::current()), nullptr);

    auto& recorder = DeviceActions::install(std::make_unique<RecordingDeviceActions>());
    EXPECT_EQ(&DeviceActions::current(), &recorder);
    DeviceActions::current().openURL("market://details?id=a");
    DeviceActions::current().vibrate();
    DeviceActions::current().openURL("https://example.org/b");
    DeviceActions::current().vibrate();
    EXPECT_EQ(recorder.openedURLs(),
              (std::vector<std::string>{"market://details?id=a", "https://example.org/b"}));
    EXPECT_EQ(recorder.vibrations(), 2);

    // A new recorder starts with its own empty log, so a test that installs one sees nothing of
    // earlier calls.
    auto& fresh = DeviceActions::install(std::make_unique<RecordingDeviceActions>());
    EXPECT_TRUE(fresh.openedURLs().empty());
    EXPECT_EQ(fresh.vibrations(), 0);
}

TEST(DeviceActions, ARecorderTellsItsListenerOfEachLinkAsItComes) {
    std::vector<std::string> heard;
    auto& recorder = DeviceActions::install(std::make_unique<RecordingDeviceActions>(
        [&](const std::string& url) { heard.push_back(url); }));
    recorder.openURL("market://details?id=a");
    EXPECT_EQ(heard, (std::vector<std::string>{"market://details?id=a"}));
    // Only links reach the listener, so a vibration leaves its count at one.
    recorder.vibrate();
    EXPECT_EQ(heard.size(), 1u);
}
