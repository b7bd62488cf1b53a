// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A component: behaviour attached to a scene object. The scene calls, in order:
//   awake()      once at creation (after a template's whole tree is built)
//   onEnable()   whenever it becomes active and enabled
//   start()      once, before the first frame in which it is active and enabled
//   update()     every frame while active and enabled
//   onDisable()  whenever it stops being active and enabled
//   onDestroy()  when its destroy is carried out at the end of the frame

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Delayed call of a named operation after `delay` seconds of game time.
    void invoke(std::string name, float delay, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    void startRoutine(Routine routine);
    void stopAllRoutines();

    // While set on a component that is active and enabled, the scene counts as
    // busy (Scene::isIdle() is false) and the window runs every frame: for work
    // in update() that changes what is drawn with no tween, moving body, routine
    // or delayed call behind it. Clear it as soon as that work rests.
    bool keepsSceneAwake() const { return keepsSceneAwake_; }
    void setKeepsSceneAwake(bool awake);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // This one (not overridden) tells the scene to call it no more.
    virtual void update();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // A call by name (for callers that only know an object and a method name).
    // Returns true when this component has an operation of that name.
    virtual bool receiveMessage(std::string_view) { return false; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    Transform* transform_ =
        nullptr;  // the owner's, asked for on nearly every call of every component
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable was the last of the pair to run
    bool keepsSceneAwake_ = false;
    bool updates_ = true;      // update() may do something
    bool collected_ = false;   // its destroy was carried out: it goes with the frame
    std::uint64_t order_ = 0;  // creation order in the scene
};

}  // namespace engine
