// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene: every object, its components' lifecycle, the clocks, delayed
// calls and routines, named layers, and the services that run in its frame.
//
// One frame, in order (frame()):
//   1. services read platform events (beginFrame)
//   2. the clocks advance; fixed steps of 0.02 s run while the game time holds one
//   3. start() for components that have not had it, then update() for all
//   4. routines resume, due delayed calls run, then services' lateUpdate (tweens)
//   5. deferred destroys are carried out; services' endFrame (drawing)
// A scene load asked for during the frame follows, between this frame and the next.
//
// The newest scene is the current one (Scene::current()); system code that has
// no object at hand reaches the scene through it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
// Every service type gets a small number of its own on first use, so that
// finding a service is an index into a vector (it is looked up many times a
// frame, e.g. by every Input and Time call).
std::size_t newServiceSlot();
template <class S>
std::size_t serviceSlot() {
    static const std::size_t slot = newServiceSlot();
    return slot;
}
}  // namespace detail

class Scene {
public:
    Scene();
    // Destroys every object (with their last calls, also objects those make),
    // then the services, newest first.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& current();
    static Scene* currentOrNull();

    GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Builds an object tree from a template; its components get awake() once the
    // whole tree is built.
    GameObject& instantiate(const Template& recipe, Transform* parent = nullptr);
    GameObject& instantiate(const Template& recipe, Vec3 worldPosition,
                            Transform* parent = nullptr);

    // Deferred destroy: the object (with its subtree) or component stops counting
    // as alive at once and is removed at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    // Root objects kept across scene loads.
    void keepAcrossLoads(GameObject& root);
    bool isKeptAcrossLoads(const GameObject& object) const;
    // Replaces the scene: destroys every object not kept across loads (their
    // last calls run), tells the services (Service::sceneLoading), then builds
    // the new scene with `build`. Outside the scene's walks it happens at once.
    // Asked for during one (a frame or one of its steps: an update, a physics
    // callback, a delayed call, a tween's completion, a destroy, another
    // load's build) it happens when that walk is over, so nothing under way
    // loses its object: after the frame has been drawn, before the next one.
    // A later request made before then replaces the earlier one.
    void load(std::function<void(Scene&)> build);
    // True while a load asked for during a walk waits for the walk's end.
    bool loadPending() const { return pendingLoad_ != nullptr; }

    // Every live object in creation order, inactive ones included.
    std::vector<GameObject*> objects() const;
    GameObject* find(std::string_view name) const;
    std::size_t objectCount() const { return objects_.size(); }

    // Named layers: "Default" is 0; a new name gets the next number.
    int layerFromName(std::string_view name);
    std::string layerName(int layer) const;

    // The scene's real-time clock (clocks().realtime) at which it next has
    // something to do without new input: now while anything changes every frame
    // (a live routine, a service at work such as a running tween, an awake body
    // or a held touch, a component that keeps the scene awake), while an active
    // component waits for its start, and after a load until the new scene's
    // first frame, else the earliest delayed call or service wake; infinity when
    // only input can change anything. Cost: a pass over the pending delayed
    // calls, routines and starts, a call per service.
    double nextWakeTime() const;
    // True when nothing is due in the next frame.
    bool isIdle() const { return nextWakeTime() > clocks_.realtime; }
    // Real seconds the window may wait for input before the next frame: 0 while
    // busy, else until the next wake but at most three quarters of the longest
    // frame the game clock takes whole (clocks().maximumDeltaTime), so that the
    // wait costs the game clock no time.
    double idleWait() const;

    // 1, 2, 3 … in the order asked, counted for each scene: components that
    // draw their own random numbers number their streams by it, so that what
    // they draw depends on their scene alone.
    std::uint64_t takeStreamNumber() { return ++streamsTaken_; }

    Clocks& clocks() { return clocks_; }
    const Clocks& clocks() const { return clocks_; }
    Scheduler& scheduler() { return scheduler_; }

    template <class S, class... Args>
    S& addService(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& s = *owned;
        services_.push_back(std::move(owned));
        ownedSlots_.push_back({detail::serviceSlot<S>(), &s});
        registerService(detail::serviceSlot<S>(), &s);
        return s;
    }
    template <class S>
    S* findService() const {
        const std::size_t slot = detail::serviceSlot<S>();
        return slot < serviceSlots_.size() ? static_cast<S*>(serviceSlots_[slot]) : nullptr;
    }
    // A component that serves the whole scene (a controller, the cover …), made
    // findable like a service for as long as it lives; it withdraws itself when
    // it goes. The scene does not own it.
    template <class S>
    void exposeService(S& s) {
        registerService(detail::serviceSlot<S>(), &s);
    }
    template <class S>
    void withdrawService(const S& s) {
        const std::size_t slot = detail::serviceSlot<S>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot] == &s) serviceSlots_[slot] = nullptr;
    }
    // The service of that type; a missing one is a wiring error.
    template <class S>
    S& service() const {
        S* s = findService<S>();
        if (!s) throw std::logic_error(std::string("scene has no service ") + typeid(S).name());
        return *s;
    }

    // One whole frame of `unscaledDeltaTime` seconds.
    void frame(float unscaledDeltaTime);
    // The frame's steps, for callers that drive them one by one.
    void advanceClocks(float unscaledDeltaTime);
    void runStarts();
    void runUpdates();
    void flushDestroys();

private:
    friend class GameObject;
    friend class Component;
    // Marks a walk of the scene for as long as it lives; the outermost one
    // carries out a load asked for meanwhile as it ends.
    class Walk {
    public:
        explicit Walk(Scene& scene) : scene_(scene) { ++scene_.walks_; }
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Scene& scene_;
    };
    void carryOutLoads();
    void registerService(std::size_t slot, void* service);
    void registerComponent(Component& c);
    void syncEnabled(Component& c);
    void countAwake(bool awake) { awakeComponents_ += awake ? 1 : -1; }
    void dropFromUpdates() { updatesDropped_ = true; }
    void runAwake(Component& c);
    void destroyNow(GameObject& object);
    // Frees what the last round of destroys carried out.
    void collectDestroyed(const std::vector<Component*>& carriedOut);

    Clocks clocks_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    // Those whose update() may do something, in creation order: the update order.
    std::vector<Component*> updating_;
    bool updatesDropped_ = false;
    std::vector<Component*> dying_;  // destroyed, their last calls still to come
    std::size_t deadObjects_ = 0;    // destroyed objects not yet freed
    std::uint64_t nextOrder_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    int instantiating_ = 0;
    bool destroysPending_ = false;
    long awakeComponents_ = 0;  // active and enabled ones that keep the scene awake
    std::vector<const GameObject*> kept_;
    std::vector<std::string> layers_{"Default"};
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<void*> serviceSlots_;  // by detail::serviceSlot<S>(); null: none of that type
    // The slot and registered address of each of services_, to empty the slot
    // before the service goes.
    std::vector<std::pair<std::size_t, void*>> ownedSlots_;
    Scene* previousCurrent_ = nullptr;
    int walks_ = 0;
    std::uint64_t streamsTaken_ = 0;
    bool closing_ = false;           // the scene is being destroyed: no load is carried out
    bool loadedSinceFrame_ = false;  // a new scene waits for its first frame
    std::unique_ptr<std::function<void(Scene&)>> pendingLoad_;
};

}  // namespace engine
