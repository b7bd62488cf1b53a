// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Passes a component's requests on to its scene and the scene's scheduler, handing itself over so
// that delayed calls and routines are tied to it. scene() reads owner_ unchecked, so whatever
// needs the scene must wait until the component has an owner, which is not yet so in a
// constructor.
Scene& Component::scene() const {
    return owner_->scene();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    scene().syncEnabled(*this);
}

// An override that calls this base version takes itself out of the updates too.
void Component::update() {
    updates_ = false;
    scene().dropFromUpdates();
}

// The scene's count moves only when the flag really changes while onEnable was the last of its
// pair to run; otherwise just the flag is stored.
void Component::setKeepsSceneAwake(bool awake) {
    if (keepsSceneAwake_ == awake) return;
    keepsSceneAwake_ = awake;
    if (enabledCalled_) scene().countAwake(awake);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && owner_->activeInHierarchy();
}

void Component::invoke(std::string name, float delay, std::function<void()> call) {
    Scene& s = scene();
    // The due time is absolute: at time 12.5 a delay of 2 gives 14.5.
    s.scheduler().schedule(*this, std::move(name), s.clocks().time + delay, std::move(call));
}

void Component::cancelInvoke(std::string_view name) {
    scene().scheduler().cancel(*this, name);
}
void Component::cancelInvoke() {
    scene().scheduler().cancelAll(*this);
}
bool Component::isInvoking(std::string_view name) const {
    return scene().scheduler().isPending(*this, name);
}

void Component::startRoutine(Routine routine) {
    Scene& s = scene();
    s.scheduler().start(*this, std::move(routine), s.clocks().frameCount);
}
void Component::stopAllRoutines() {
    scene().scheduler().stopAll(*this);
}

}  // namespace engine
