#include "engine/sdl/SdlDeviceActions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(SdlDeviceActions, WithoutAHapticDeviceVibrationDoesNothing) {
    Log::clear();
    {
        SdlDeviceActions actions;
        if (actions.canVibrate()) GTEST_SKIP() << "this machine has a rumble device";
        SDL_ClearError();
        actions.vibrate();
        // Not even a call into SDL's haptic functions that fails quietly.
        EXPECT_STREQ(SDL_GetError(), "");
    }
    EXPECT_TRUE(Log::lines().empty());
    // The haptic subsystem it started ends with it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
}
