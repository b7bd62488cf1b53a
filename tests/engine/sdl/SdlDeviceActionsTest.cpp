// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/SdlDeviceActions.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "support/TempDir.h"

using namespace engine;

TEST(SdlDeviceActions, WithoutAHapticDeviceVibrationDoesNothing) {
    // The log outlives each test, so lines left by earlier ones must go before the check that none
    // were written.
    Log::clear();
    {
        // The inner scope destroys the object before the last two checks, so they also cover what
        // its destructor logs and shuts down.
        SdlDeviceActions actions;
        if (actions.canVibrate()) GTEST_SKIP() << "this machine has a rumble device";
        // SDL keeps its last error until it is cleared, so one left by the probing above would be
        // taken for one from vibrate().
        SDL_ClearError();
        actions.vibrate();
        // Not even a call into SDL's haptic functions that fails quietly.
        EXPECT_STREQ(SDL_GetError(), "");
    }
    EXPECT_TRUE(Log::lines().empty());
    // The haptic subsystem it started ends with it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
}

namespace {

// Sets an environment variable for the test's length, then puts back what was there.
class ScopedVariable {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // name is kept only as a pointer and must outlive the object, as a literal does.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means the variable was not set, so the destructor unsets it instead of leaving it as
    // "".
    std::optional<std::string> before_;
};

}  // namespace

TEST(SdlDeviceActions, ALinkIsHandedOverOnlyWhenSomethingOpensItAndSaysWhetherItWas) {
    TempDir home;
    std::filesystem::create_directories(home / "bin");
    std::filesystem::create_directories(home / "share/applications");
    // With PATH holding only this empty directory, an xdg-open installed on the machine cannot be
    // found. The variables are declared after the directory and so are restored before it is
    // destroyed.
    const ScopedVariable path("PATH", (home / "bin").string());
    const ScopedVariable data("XDG_DATA_HOME", (home / "share").string());
    const ScopedVariable dataDirs("XDG_DATA_DIRS", (home / "none").string());
    const ScopedVariable config("XDG_CONFIG_HOME", (home / "config").string());
    const ScopedVariable configDirs("XDG_CONFIG_DIRS", (home / "none").string());
    SdlDeviceActions actions;
    const std::string link = "market://details?id=com.lumowick.pebblejar";

    Log::clear();
    EXPECT_FALSE(actions.openURL(link));
    EXPECT_TRUE(Log::contains("xdg-open is not installed", Log::Level::Error));

    const auto xdgOpen = home / "bin/xdg-open";
    // The temporary stream closes at the end of the statement, so the script is complete, and no
    // longer open for writing, before anything runs it.
    std::ofstream(xdgOpen) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(xdgOpen, std::filesystem::perms::owner_all);
    Log::clear();
    EXPECT_FALSE(actions.openURL(link));
    EXPECT_TRUE(
        Log::contains("no program on this desktop opens appstream: links", Log::Level::Error));

    // This entry is the only thing added before the third attempt, so its claim on the appstream
    // scheme is what turns the refusal into success.
    std::ofstream(home / "share/applications/centre.desktop")
        << "[Desktop Entry]\nType=Application\nName=Software\nExec=true %u\n"
           "MimeType=x-scheme-handler/appstream;\n";
    Log::clear();
    EXPECT_TRUE(actions.openURL(link));
    EXPECT_TRUE(
        Log::contains("handed to " + xdgOpen.string() + ": appstream://com.lumowick.pebblejar",
                      Log::Level::Debug));
}
