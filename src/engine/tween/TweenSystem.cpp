// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Float frame times summed fall a hair short of round durations (50 × 0.02f < 1).
constexpr double kTolerance = 1e-5;

// Keeps a scene's tweens as entries in a vector and steps them once a frame. For each entry,
// advance counts down the delay, lets begin read the start values and fix the duration, then
// writes eased values through apply until the end, where the completion callback runs. During a
// step new entries go to made_ and ended ones are only flagged; lateUpdate sweeps and merges once
// the pass is over.
Vec3 readTransform(const Transform& t, bool world, bool scale) {
    if (scale) return t.localScale();
    return world ? t.position() : t.localPosition();
}

}  // namespace

// Moves the callbacks and name out of params, so callers must not read those afterwards. The
// returned reference holds only until the next add, which may grow the vector; callers fill in the
// rest of the entry at once.
TweenSystem::Entry& TweenSystem::add(GameObject& owner, Kind kind, TweenParams& params) {
    std::vector<Entry>& into = stepping_ ? made_ : entries_;
    Entry& e = into.emplace_back();
    e.owner = Ref<GameObject>(owner);
    // Recorded apart from the Ref, because a Ref to a destroyed object tests false just like one
    // never set. Without the flag, callbacks would start running again once their target had died.
    e.hasCallbackTarget = static_cast<bool>(params.callbackTarget);
    e.callbackTarget = std::move(params.callbackTarget);
    e.onComplete = std::move(params.onComplete);
    e.name = std::move(params.name);
    e.delayLeft = params.delay;
    e.duration = params.time;
    e.speed = params.speed;
    // advance compares this with frame_ to give no time to a tween made in the current frame. For
    // one made between frames, beginFrame has raised frame_ by the next step, so it gets that step
    // whole.
    e.bornFrame = frame_;
    e.kind = kind;
    e.ease = params.ease;
    e.ignoreTimeScale = params.ignoreTimeScale;
    return e;
}

void TweenSystem::valueTo(GameObject& owner, float from, float to, TweenParams params,
                          std::function<void(float)> onUpdate) {
    Entry& e = add(owner, Kind::Value, params);
    e.from = {from};
    e.to = {to};
    e.width = 1;
    e.onUpdate = std::move(onUpdate);
}

void TweenSystem::valueTo(GameObject& owner, Vec2 from, Vec2 to, TweenParams params,
                          std::function<void(Vec2)> onUpdate) {
    Entry& e = add(owner, Kind::Value, params);
    e.from = {from.x, from.y};
    e.to = {to.x, to.y};
    e.width = 2;
    e.onUpdate = std::move(onUpdate);
}

void TweenSystem::valueTo(GameObject& owner, Color from, Color to, TweenParams params,
                          std::function<void(Color)> onUpdate) {
    Entry& e = add(owner, Kind::Value, params);
    e.from = {from.r, from.g, from.b, from.a};
    e.to = {to.r, to.g, to.b, to.a};
    e.width = 4;
    e.onUpdate = std::move(onUpdate);
}

TweenSystem::Entry& TweenSystem::addTransform(GameObject& owner, Kind kind, AxisValues to,
                                              TweenParams& params) {
    Entry& e = add(owner, kind, params);
    e.width = 3;
    const std::optional<float>* axes[3] = {&to.x, &to.y, &to.z};
    for (int i = 0; i < 3; ++i)
        if (axes[i]->has_value()) {
            // Targets for x and z only give the mask 0b101. The unset y stays 0 in e.to until
            // begin replaces it with the current value.
            e.axes |= static_cast<std::uint8_t>(1u << i);
            e.to[static_cast<std::size_t>(i)] = **axes[i];
        }
    return e;
}

void TweenSystem::moveTo(GameObject& owner, AxisValues to, Space space, TweenParams params) {
    addTransform(owner, space == Space::Local ? Kind::MoveLocal : Kind::MoveWorld, to, params);
}

void TweenSystem::scaleTo(GameObject& owner, AxisValues to, TweenParams params) {
    addTransform(owner, Kind::Scale, to, params);
}

void TweenSystem::volumeTo(GameObject& owner, VolumeTarget& target, float to, TweenParams params) {
    Entry& e = add(owner, Kind::Volume, params);
    e.volumeTarget = Ref<VolumeTarget>(target);
    e.to = {to};
    e.width = 1;
}

// Visits both lists, since a callback may stop or pause a tween made earlier in the same step. fn
// must not add tweens: growing a vector would break the loop over it.
template <class Fn>
void TweenSystem::forEachLive(Fn&& fn) {
    for (Entry& e : entries_)
        if (!e.ended) fn(e);
    for (Entry& e : made_)
        if (!e.ended) fn(e);
}

void TweenSystem::end(Entry& e) {
    // The entry may be the one whose callback is running now, so erasing it here would destroy
    // that callback or shift the entries under the pass.
    e.ended = true;
    sweep_ = true;
}

void TweenSystem::stop(const GameObject& owner) {
    forEachLive([&](Entry& e) {
        if (e.owner == &owner) end(e);
    });
}

void TweenSystem::stopByName(std::string_view name) {
    forEachLive([&](Entry& e) {
        if (e.name == name) end(e);
    });
}

void TweenSystem::pause(const GameObject& owner) {
    forEachLive([&](Entry& e) {
        if (e.owner == &owner) e.paused = true;
    });
}

void TweenSystem::resume(const GameObject& owner) {
    forEachLive([&](Entry& e) {
        if (e.owner == &owner) e.paused = false;
    });
}

void TweenSystem::stop(const GameObject& owner, std::string_view name) {
    forEachLive([&](Entry& e) {
        if (e.owner == &owner && e.name == name) end(e);
    });
}

void TweenSystem::pause(const GameObject& owner, std::string_view name) {
    forEachLive([&](Entry& e) {
        if (e.owner == &owner && e.name == name) e.paused = true;
    });
}

void TweenSystem::resume(const GameObject& owner, std::string_view name) {
    forEachLive([&](Entry& e) {
        if (e.owner == &owner && e.name == name) e.paused = false;
    });
}

std::size_t TweenSystem::count(const GameObject& owner) const {
    auto mine = [&](const Entry& e) { return !e.ended && e.owner == &owner; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), mine) +
                                    std::count_if(made_.begin(), made_.end(), mine));
}

std::size_t TweenSystem::count() const {
    // Entries of a destroyed object stay in the list until the next step ends them, so the owner
    // is tested here as well.
    auto live = [](const Entry& e) { return !e.ended && e.owner; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                                    std::count_if(made_.begin(), made_.end(), live));
}

double TweenSystem::wakeDelay(const Clocks& clocks) const {
    // Stays infinite when no live, unpaused tween exists, meaning there is nothing to wake for.
    double delay = std::numeric_limits<double>::infinity();
    auto wait = [&](const Entry& e) {
        if (e.ended || e.paused || !e.owner) return;
        // The same tolerance as in advance, so a delay that counts as over there is not waited for
        // here.
        if (e.started || e.delayLeft <= kTolerance) {
            delay = 0;
            return;
        }
        // An unscaled delay is already in real seconds; a game-time delay is converted by the
        // clocks.
        const double left = e.delayLeft - kTolerance;
        delay =
            std::min(delay, e.ignoreTimeScale ? left : clocks.realSecondsUntil(clocks.time + left));
    };
    for (const Entry& e : entries_) wait(e);
    for (const Entry& e : made_) wait(e);
    return delay;
}

void TweenSystem::lateUpdate(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    // Index loop over a vector that cannot grow during the pass (new tweens go to
    // made_), so the entry whose callback is running stays where it is.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        advance(entries_[i], deltaTime, unscaledDeltaTime);
    stepping_ = false;
    // The sweep covers only entries_. Tweens that were made and stopped within the same step are
    // dropped by the loop below instead.
    if (sweep_) {
        std::erase_if(entries_, [](const Entry& e) { return e.ended; });
        sweep_ = false;
    }
    for (Entry& e : made_)
        if (!e.ended) entries_.push_back(std::move(e));
    made_.clear();
}

void TweenSystem::advance(Entry& e, float deltaTime, float unscaledDeltaTime) {
    if (e.ended) return;
    GameObject* owner = e.owner.get();
    if (!owner) return end(e);
    if (e.paused) return;

    double step = e.bornFrame == frame_ ? 0.0 : (e.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    if (!e.started) {
        e.delayLeft -= step;
        if (e.delayLeft > kTolerance) return;
        // Time left over from the delay goes into the run: with 0.05 s to wait and a step of 0.08
        // s, the run starts with 0.03 s. With no delay the whole step carries over.
        step = std::max(0.0, -e.delayLeft);
        if (!begin(e, *owner)) return;
    }
    e.elapsed += step;

    // A duration of 0 or less fails the first test and goes straight to the final update, which
    // also keeps it out of the division below.
    if (e.duration > 0 && e.elapsed + kTolerance < e.duration) {
        const float k = easeAt(e.ease, static_cast<float>(e.elapsed / e.duration));
        Values v{};
        for (std::size_t c = 0; c < e.width; ++c) v[c] = e.from[c] + (e.to[c] - e.from[c]) * k;
        apply(e, *owner, v);
        return;
    }
    // Writes the stored target rather than a computed blend, so no rounding error remains at the
    // end.
    apply(e, *owner, e.to);
    // The final update may have stopped the tween or destroyed its object.
    const bool completes = !e.ended && e.owner;
    // Ended before the callback runs, so count() called from inside onComplete no longer includes
    // this tween. The entry itself stays in place until the sweep.
    end(e);
    if (completes && e.onComplete && callbacksAllowed(e)) e.onComplete();
}

bool TweenSystem::begin(Entry& e, GameObject& owner) {
    e.started = true;
    switch (e.kind) {
        case Kind::Value:
            break;
        case Kind::MoveLocal:
        case Kind::MoveWorld:
        case Kind::Scale: {
            const Vec3 now =
                readTransform(owner.transform(), e.kind == Kind::MoveWorld, e.kind == Kind::Scale);
            e.from = {now.x, now.y, now.z};
            // Untouched axes get a target equal to their start, so they add nothing to the
            // distance used for speed below.
            for (std::size_t c = 0; c < 3; ++c)
                if (!(e.axes & (1u << c))) e.to[c] = e.from[c];
            break;
        }
        case Kind::Volume: {
            VolumeTarget* target = e.volumeTarget.get();
            if (!target) {
                end(e);
                return false;
            }
            e.from = {target->volume()};
            break;
        }
    }
    // Straight-line distance over all components: a move by (3, 4, 0) at speed 10 takes 0.5 s. If
    // start and target are equal the duration is 0 and the tween ends in this step.
    if (e.speed > 0) {
        float squared = 0;
        for (std::size_t c = 0; c < e.width; ++c)
            squared += (e.to[c] - e.from[c]) * (e.to[c] - e.from[c]);
        e.duration = std::sqrt(squared) / e.speed;
    }
    return true;
}

void TweenSystem::apply(Entry& e, GameObject& owner, const Values& v) {
    switch (e.kind) {
        case Kind::Value: {
            // Only the call is skipped; advance keeps counting time, so the tween still ends on
            // schedule.
            if (!callbacksAllowed(e)) return;
            if (auto* f = std::get_if<std::function<void(float)>>(&e.onUpdate)) {
                if (*f) (*f)(v[0]);
            } else if (auto* f2 = std::get_if<std::function<void(Vec2)>>(&e.onUpdate)) {
                if (*f2) (*f2)({v[0], v[1]});
            } else if (auto* fc = std::get_if<std::function<void(Color)>>(&e.onUpdate)) {
                if (*fc) (*fc)({v[0], v[1], v[2], v[3]});
            }
            return;
        }
        case Kind::MoveLocal:
        case Kind::MoveWorld:
        case Kind::Scale: {
            Transform& t = owner.transform();
            const bool world = e.kind == Kind::MoveWorld, scale = e.kind == Kind::Scale;
            // Read afresh each step, so whatever other code wrote to the untweened axes is written
            // back unchanged.
            Vec3 p = readTransform(t, world, scale);
            if (e.axes & 1u) p.x = v[0];
            if (e.axes & 2u) p.y = v[1];
            if (e.axes & 4u) p.z = v[2];
            if (scale)
                t.setLocalScale(p);
            else if (world)
                t.setPosition(p);
            else
                t.setLocalPosition(p);
            return;
        }
        case Kind::Volume:
            // The target can vanish in the middle of a run. Ending the entry here also makes
            // advance skip onComplete, even on the final update.
            if (VolumeTarget* target = e.volumeTarget.get())
                target->setVolume(v[0]);
            else
                end(e);
            return;
    }
}

}  // namespace engine
