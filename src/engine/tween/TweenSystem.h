// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The service that runs every tween of a scene. Its frame step (lateUpdate) comes
// after the every-frame calls, routines and delayed calls; most code reaches it
// through the Tween facade.
//
// Timing: a tween's clock is game time, or unscaled frame time when it ignores
// the time scale. It counts from the moment it is made: one made during a frame
// gets no time from that frame's step (its start value is applied there), one
// made between frames gets the next frame's whole step. A tween of 1 s made at
// time T therefore ends at T + 1 (+ its delay). The start value of a move, scale
// or volume tween is read when its run starts, after the delay.
//
// Callbacks may start and stop tweens freely: tweens made during a step wait for
// the next one, and a stopped tween is only flagged until the step is over.
// Cost of a step: one pass over the running tweens; it allocates only when the
// tweens made meanwhile join the running ones and the list has to grow.

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/TweenParams.h"
#include "engine/tween/VolumeTarget.h"

namespace engine {

class TweenSystem : public Service {
public:
    // A tween of a value on `owner`; `onUpdate` receives each new value, exactly
    // `to` last.
    void valueTo(GameObject& owner, float from, float to, TweenParams params,
                 std::function<void(float)> onUpdate);
    void valueTo(GameObject& owner, Vec2 from, Vec2 to, TweenParams params,
                 std::function<void(Vec2)> onUpdate);
    void valueTo(GameObject& owner, Color from, Color to, TweenParams params,
                 std::function<void(Color)> onUpdate);
    // Moves the owner's local or world position on the given axes; each step writes
    // only those, so the other axes stay free for other code.
    void moveTo(GameObject& owner, AxisValues to, Space space, TweenParams params);
    // Tweens the owner's local scale on the given axes.
    void scaleTo(GameObject& owner, AxisValues to, TweenParams params);
    // Tweens the volume of `target` (which may sit on another object than `owner`);
    // the tween ends without completion once the target is gone.
    void volumeTo(GameObject& owner, VolumeTarget& target, float to, TweenParams params);

    // Stopped tweens never complete.
    void stop(const GameObject& owner);
    // Every tween of that name, on any object.
    void stopByName(std::string_view name);
    // Holds every tween the owner has now (delays included); later ones run.
    void pause(const GameObject& owner);
    void resume(const GameObject& owner);
    // The same for the owner's tweens of one name only, so that one part of an
    // object's animation can stop or wait while the rest runs on.
    void stop(const GameObject& owner, std::string_view name);
    void pause(const GameObject& owner, std::string_view name);
    void resume(const GameObject& owner, std::string_view name);

    // Tweens not yet ended whose object lives, paused ones included.
    std::size_t count(const GameObject& owner) const;
    std::size_t count() const;

    void beginFrame() override { ++frame_; }
    void lateUpdate(float deltaTime, float unscaledDeltaTime) override;
    // 0 while a tween runs; until the first delay ends while all wait; paused ones never wake.
    double wakeDelay(const Clocks& clocks) const override;

private:
    using Values = std::array<float, 4>;
    enum class Kind : std::uint8_t { Value, MoveLocal, MoveWorld, Scale, Volume };
    using OnUpdate = std::variant<std::function<void(float)>, std::function<void(Vec2)>,
                                  std::function<void(Color)>>;

    // Fields the step reads come first, so that a step touches as few cache lines as it can.
    struct Entry {
        Ref<GameObject> owner;
        bool ended = false;
        bool paused = false;
        bool started = false;
        bool ignoreTimeScale = false;
        bool hasCallbackTarget = false;
        Kind kind = Kind::Value;
        Ease ease = Ease::Linear;
        std::uint8_t width = 1;  // components of Values in use
        long bornFrame = 0;
        double delayLeft = 0;
        double elapsed = 0;
        float duration = 0;
        float speed = 0;
        Values from{}, to{};
        std::uint8_t axes = 0;  // moves and scales: bit i set when axis i is tweened
        OnUpdate onUpdate;
        Ref<GameObject> callbackTarget;
        Ref<VolumeTarget> volumeTarget;
        std::function<void()> onComplete;
        std::string name;
    };

    Entry& add(GameObject& owner, Kind kind, TweenParams& params);
    Entry& addTransform(GameObject& owner, Kind kind, AxisValues to, TweenParams& params);
    void advance(Entry& e, float deltaTime, float unscaledDeltaTime);
    bool begin(Entry& e, GameObject& owner);
    void apply(Entry& e, GameObject& owner, const Values& v);
    void end(Entry& e);
    static bool callbacksAllowed(const Entry& e) {
        return !e.hasCallbackTarget || e.callbackTarget;
    }
    template <class Fn>
    void forEachLive(Fn&& fn);

    std::vector<Entry> entries_;
    std::vector<Entry> made_;  // made during a step; joins entries_ after it
    long frame_ = 0;
    bool stepping_ = false;
    bool sweep_ = false;  // some entries ended
};

}  // namespace engine
