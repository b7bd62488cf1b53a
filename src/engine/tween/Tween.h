// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tweening facade: every call goes to the TweenSystem of the object's scene
// (stopByName and count() to that of the current scene). Starting a tween in a
// scene without the service is a wiring error (std::logic_error); stopping,
// pausing and counting there find nothing. See TweenSystem.h for the timing rules.
//
//   Tween::valueTo(obj, 0.0f, 1.0f, {.time = 0.25f}, [this](float a) { setAlpha(a); });

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/tween/TweenSystem.h"

namespace engine {

class Tween {
public:
    static void valueTo(GameObject& owner, float from, float to, TweenParams params,
                        std::function<void(float)> onUpdate);
    static void valueTo(GameObject& owner, Vec2 from, Vec2 to, TweenParams params,
                        std::function<void(Vec2)> onUpdate);
    static void valueTo(GameObject& owner, Color from, Color to, TweenParams params,
                        std::function<void(Color)> onUpdate);
    static void moveTo(GameObject& owner, Vec3 to, Space space, TweenParams params);
    static void moveTo(GameObject& owner, AxisValues to, Space space, TweenParams params);
    static void scaleTo(GameObject& owner, Vec3 to, TweenParams params);
    static void scaleTo(GameObject& owner, AxisValues to, TweenParams params);
    static void volumeTo(GameObject& owner, VolumeTarget& target, float to, TweenParams params);

    static void stop(const GameObject& owner);
    static void stopByName(std::string_view name);
    static void pause(const GameObject& owner);
    static void resume(const GameObject& owner);
    static void stop(const GameObject& owner, std::string_view name);
    static void pause(const GameObject& owner, std::string_view name);
    static void resume(const GameObject& owner, std::string_view name);

    static std::size_t count(const GameObject& owner);
    static std::size_t count();
};

}  // namespace engine
