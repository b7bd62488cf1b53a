// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace engine {

// Each accessor looks up the current scene anew and reads or writes that scene's clocks, so the
// answers change when another scene becomes current, and times held in double are narrowed to
// float on the way out.
float Time::time() {
    return static_cast<float>(Scene::current().clocks().time);
}
float Time::deltaTime() {
    return Scene::current().clocks().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Scene::current().clocks().unscaledDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(Scene::current().clocks().fixedTime);
}
float Time::fixedDeltaTime() {
    return Scene::current().clocks().fixedDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Scene::current().clocks().realtime);
}
float Time::timeScale() {
    return Scene::current().clocks().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales are stored as 0, the value at which Clocks::realSecondsUntil() answers
    // infinity for later game times.
    Scene::current().clocks().timeScale = scale < 0 ? 0 : scale;
}
long Time::frameCount() {
    return Scene::current().clocks().frameCount;
}

}  // namespace engine
