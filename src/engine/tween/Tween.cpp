// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tween/Tween.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Forwards static calls to a TweenSystem and keeps no state of its own. Calls that start a tween
// go through systemOf, which needs the service to be there. Calls that stop, pause, resume or
// count use the pointer lookups instead, and a null result turns them into no-ops or a count of 0.
TweenSystem& systemOf(const GameObject& owner) {
    return owner.scene().service<TweenSystem>();
}

TweenSystem* findSystem(const GameObject& owner) {
    return owner.scene().findService<TweenSystem>();
}

// Null in two cases, no current scene or a current scene without the service, so callers need a
// single test.
TweenSystem* currentSystem() {
    Scene* scene = Scene::currentOrNull();
    return scene ? scene->findService<TweenSystem>() : nullptr;
}

}  // namespace

void Tween::valueTo(GameObject& owner, float from, float to, TweenParams params,
                    std::function<void(float)> onUpdate) {
    systemOf(owner).valueTo(owner, from, to, std::move(params), std::move(onUpdate));
}

void Tween::valueTo(GameObject& owner, Vec2 from, Vec2 to, TweenParams params,
                    std::function<void(Vec2)> onUpdate) {
    systemOf(owner).valueTo(owner, from, to, std::move(params), std::move(onUpdate));
}

void Tween::valueTo(GameObject& owner, Color from, Color to, TweenParams params,
                    std::function<void(Color)> onUpdate) {
    systemOf(owner).valueTo(owner, from, to, std::move(params), std::move(onUpdate));
}

void Tween::moveTo(GameObject& owner, Vec3 to, Space space, TweenParams params) {
    // all() fills every axis, so a target of (5, 0, 0) also drives y and z to 0. Use the
    // AxisValues form to leave an axis alone.
    moveTo(owner, AxisValues::all(to), space, std::move(params));
}

void Tween::moveTo(GameObject& owner, AxisValues to, Space space, TweenParams params) {
    systemOf(owner).moveTo(owner, to, space, std::move(params));
}

void Tween::scaleTo(GameObject& owner, Vec3 to, TweenParams params) {
    scaleTo(owner, AxisValues::all(to), std::move(params));
}

void Tween::scaleTo(GameObject& owner, AxisValues to, TweenParams params) {
    systemOf(owner).scaleTo(owner, to, std::move(params));
}

void Tween::volumeTo(GameObject& owner, VolumeTarget& target, float to, TweenParams params) {
    systemOf(owner).volumeTo(owner, target, to, std::move(params));
}

void Tween::stop(const GameObject& owner) {
    if (TweenSystem* s = findSystem(owner)) s->stop(owner);
}

void Tween::stopByName(std::string_view name) {
    // A name leads to no scene, unlike an owner, so only the current scene is searched; tweens of
    // the same name in other scenes keep running.
    if (TweenSystem* s = currentSystem()) s->stopByName(name);
}

void Tween::pause(const GameObject& owner) {
    if (TweenSystem* s = findSystem(owner)) s->pause(owner);
}

void Tween::resume(const GameObject& owner) {
    if (TweenSystem* s = findSystem(owner)) s->resume(owner);
}

void Tween::stop(const GameObject& owner, std::string_view name) {
    if (TweenSystem* s = findSystem(owner)) s->stop(owner, name);
}

void Tween::pause(const GameObject& owner, std::string_view name) {
    if (TweenSystem* s = findSystem(owner)) s->pause(owner, name);
}

void Tween::resume(const GameObject& owner, std::string_view name) {
    if (TweenSystem* s = findSystem(owner)) s->resume(owner, name);
}

std::size_t Tween::count(const GameObject& owner) {
    TweenSystem* s = findSystem(owner);
    return s ? s->count(owner) : 0;
}

// Covers the current scene only, whereas the overload above asks the scene of its owner.
std::size_t Tween::count() {
    TweenSystem* s = currentSystem();
    return s ? s->count() : 0;
}

}  // namespace engine
