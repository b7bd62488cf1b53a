// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clocks of one scene. The frame loop advances them; tests step them by hand.
// Times are kept in double so that long runs do not drift; readers get floats.

#include <limits>

namespace engine {

struct Clocks {
    double time = 0;       // game time: scaled frame times summed
    double fixedTime = 0;  // game time at the latest fixed step
    double realtime = 0;   // seconds since start, unscaled, running through pauses
    float deltaTime = 0;   // this frame's scaled time
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    long frameCount = 0;

    // Real seconds until the game clock reaches `gameTime` at the present time
    // scale: 0 when it has, infinity while the clock stands still.
    double realSecondsUntil(double gameTime) const {
        if (gameTime <= time) return 0;
        if (!(timeScale > 0)) return std::numeric_limits<double>::infinity();
        return (gameTime - time) / timeScale;
    }
};

// Read access for system code (the clocks of the current scene).
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static long frameCount();
};

}  // namespace engine
