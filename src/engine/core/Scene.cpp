// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

// Carries objects and components from creation through awake, enable, start and update to their
// last calls, and swaps the scene's contents on a load. A destroy only marks and queues;
// flushDestroys makes the last calls and frees the memory, so the raw pointers in the component
// lists hold until then. Walk guards count the passes under way, and a load asked for during one
// waits until the outermost ends. Scenes are listed in creation order, the newest being the
// current one.
std::vector<Scene*>& liveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

}  // namespace

// Numbers are handed out once for the whole process, so a slot means the same in each scene's
// serviceSlots_ table.
std::size_t detail::newServiceSlot() {
    static std::size_t next = 0;
    return next++;
}

Scene::Scene() {
    liveScenes().push_back(this);
}

Scene::~Scene() {
    // Set first, because flushDestroys below holds a Walk, whose end would otherwise start a load
    // that a last call asked for.
    closing_ = true;
    pendingLoad_.reset();
    // Last calls may make objects: they go too, in further rounds.
    auto anyAlive = [this] {
        return std::any_of(objects_.begin(), objects_.end(),
                           [](const auto& o) { return o->alive(); });
    };
    while (anyAlive()) {
        // destroy() only marks and queues, so objects_ does not change under this loop; the flush
        // does the removing.
        for (auto& o : objects_) destroy(*o);
        flushDestroys();
    }
    scheduler_.clear();
    // Newest first; a service going finds none of those gone before it.
    while (!services_.empty()) {
        const auto [slot, registered] = ownedSlots_.back();
        // A later registration may have taken the slot over; it is emptied only if it still points
        // to this service.
        if (serviceSlots_[slot] == registered) serviceSlots_[slot] = nullptr;
        ownedSlots_.pop_back();
        services_.pop_back();
    }
    std::erase(liveScenes(), this);
}

Scene& Scene::current() {
    if (liveScenes().empty()) throw std::logic_error("no scene exists");
    return *liveScenes().back();
}

Scene* Scene::currentOrNull() {
    return liveScenes().empty() ? nullptr : liveScenes().back();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.transform().setParent(parent, false);
    return o;
}

GameObject& Scene::instantiate(const Template& recipe, Transform* parent) {
    // While the count is above 0, registerComponent queues awakes. A recipe that instantiates
    // others therefore awakes nothing until the outermost one is fully built, and awake() can find
    // its whole tree.
    ++instantiating_;
    GameObject& root = createObject(recipe.name, parent);
    if (recipe.build) recipe.build(root);
    if (--instantiating_ == 0) {
        std::vector<Component*> waiting;
        // Swapped out first: an awake that instantiates something queues into a fresh list, not
        // the one being walked.
        waiting.swap(pendingAwake_);
        for (Component* c : waiting)
            if (c->alive()) runAwake(*c);
    }
    return root;
}

GameObject& Scene::instantiate(const Template& recipe, Vec3 worldPosition, Transform* parent) {
    GameObject& root = instantiate(recipe, parent);
    // Unless this runs inside another recipe, the awakes are already done here, so awake() and
    // onEnable() see the object before it is moved.
    root.transform().setPosition(worldPosition);
    return root;
}

void Scene::registerService(std::size_t slot, void* service) {
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = service;
}

void Scene::registerComponent(Component& c) {
    // Gives the creation order that flushDestroys later sorts the last calls by.
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    updating_.push_back(&c);
    pendingStart_.push_back(&c);
    if (instantiating_ > 0)
        pendingAwake_.push_back(&c);
    else
        runAwake(c);
}

void Scene::runAwake(Component& c) {
    // Set before the call, so that a change of active state inside awake() is synced at once; the
    // sync afterwards then finds nothing left to do.
    c.awoken_ = true;
    c.awake();
    syncEnabled(c);
}

void Scene::syncEnabled(Component& c) {
    if (!c.awoken_) return;
    const bool want = c.isActiveAndEnabled();
    if (want == c.enabledCalled_) return;
    // Recorded before the callback: an onEnable() that disables its own component comes back in
    // here, sees a difference and gets its onDisable().
    c.enabledCalled_ = want;
    if (c.keepsSceneAwake_) countAwake(want);
    if (want)
        c.onEnable();
    else
        c.onDisable();
}

void Scene::runStarts() {
    const Walk walk(*this);
    // Starts may create objects; their components start in the same pass.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        std::vector<Component*> waiting;
        bool ranAny = false;
        for (Component* c : batch) {
            if (!c->alive()) continue;
            if (!c->awoken_ || !c->enabledCalled_) {
                // Inactive components are not dropped; they stay pending until a later pass finds
                // them enabled.
                waiting.push_back(c);
                continue;
            }
            c->started_ = true;
            c->start();
            ranAny = true;
        }
        // They go back in front of the newcomers that the starts just added, which keeps creation
        // order.
        pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
        // With no start run, only waiting components are left, and another round would loop
        // forever.
        if (!ranAny) break;
    }
}

void Scene::runUpdates() {
    const Walk walk(*this);
    // An awoken component's enabledCalled_ follows isActiveAndEnabled() (every
    // change of active, enabled or parent syncs it at once), without walking up
    // the hierarchy for each of thousands of components.
    const std::size_t n = updating_.size();
    // The count is taken beforehand and the walk goes by index, because an update may add
    // components and make the vector reallocate. Those added wait for a later frame.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updating_[i];
        if (c->started_ && c->enabledCalled_ && c->alive()) c->update();
    }
    // Most components have no every-frame work: once they said so, the walk
    // reads them no more.
    if (updatesDropped_) {
        updatesDropped_ = false;
        std::erase_if(updating_, [](const Component* c) { return !c->updates_; });
    }
}

void Scene::destroy(GameObject& object) {
    if (!object.alive()) return;
    // Inactive descendants are included. Components are marked before their object, and subtrees
    // already destroyed are skipped, so deadObjects_ counts an object once.
    object.visit(true, [this](const GameObject& o) {
        for (const auto& c : o.components()) destroy(*c);
        const_cast<GameObject&>(o).markDestroyed();
        ++deadObjects_;
        return true;
    });
    destroysPending_ = true;
}

void Scene::destroy(Component& component) {
    if (!component.alive()) return;
    component.markDestroyed();
    dying_.push_back(&component);
    scheduler_.cancelAll(component);
    scheduler_.stopAll(component);
    destroysPending_ = true;
}

void Scene::flushDestroys() {
    const Walk walk(*this);
    while (destroysPending_) {
        // Cleared before the last calls, so that a destroy made by one of them sets it again and
        // brings another round.
        destroysPending_ = false;
        // Last calls first, in creation order; they may request further destroys
        // (handled by the next round).
        std::vector<Component*> dying;
        dying.swap(dying_);
        std::sort(dying.begin(), dying.end(),
                  [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        for (Component* c : dying) {
            // A component that never awoke gets no last calls, but is still collected below.
            if (!c->awoken_) continue;
            // With this off, syncEnabled ignores the component, so its last calls cannot enable it
            // again.
            c->awoken_ = false;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                if (c->keepsSceneAwake_) countAwake(false);
                c->onDisable();
            }
            c->onDestroy();
        }
        collectDestroyed(dying);
    }
}

void Scene::collectDestroyed(const std::vector<Component*>& carriedOut) {
    if (!carriedOut.empty()) {
        // Marking first lets each list be filtered in one pass, without searching carriedOut for
        // each entry.
        for (Component* c : carriedOut) c->collected_ = true;
        auto collected = [](const Component* c) { return c->collected_; };
        std::erase_if(components_, collected);
        std::erase_if(updating_, collected);
        std::erase_if(pendingStart_, collected);
        std::erase_if(pendingAwake_, collected);
        std::vector<GameObject*> owners;
        for (const Component* c : carriedOut) owners.push_back(c->owner_);
        std::sort(owners.begin(), owners.end());
        // An owner that lost several components appears once, so its list is filtered and its
        // version raised a single time.
        owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
        for (GameObject* owner : owners) {
            std::erase_if(owner->components_,
                          [](const std::unique_ptr<Component>& e) { return e->collected_; });
            ++owner->componentsVersion_;
        }
    }
    if (deadObjects_ == 0) return;
    // An object goes once every component of it went: calls for one destroyed by
    // a last call are still to come.
    auto gone = [](const std::unique_ptr<GameObject>& o) {
        return !o->alive() && o->components_.empty();
    };
    for (auto& o : objects_) {
        if (!gone(o)) continue;
        Transform& t = o->transform();
        // Done for all of them before the erase below, since a parent read here may itself be
        // about to go. A dead parent's child list is left as it is.
        if (Transform* p = t.parent(); p && p->gameObject().alive()) std::erase(p->children_, &t);
        std::erase(kept_, o.get());
    }
    deadObjects_ -= static_cast<std::size_t>(std::erase_if(objects_, gone));
}

void Scene::keepAcrossLoads(GameObject& root) {
    // Loads decide by root object, so a kept object has to become a root itself.
    if (root.transform().parent()) root.transform().setParent(nullptr, true);
    if (std::find(kept_.begin(), kept_.end(), &root) == kept_.end()) kept_.push_back(&root);
}

bool Scene::isKeptAcrossLoads(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    return std::find(kept_.begin(), kept_.end(), root) != kept_.end();
}

void Scene::load(std::function<void(Scene&)> build) {
    // A load still waiting is replaced: of two asked for in one frame, only the last is carried
    // out.
    pendingLoad_ = std::make_unique<std::function<void(Scene&)>>(std::move(build));
    if (walks_ == 0) carryOutLoads();
}

Scene::Walk::~Walk() {
    if (--scene_.walks_ == 0 && scene_.pendingLoad_ && !scene_.closing_) scene_.carryOutLoads();
}

void Scene::carryOutLoads() {
    // The load is a walk itself: a load asked for by its destroys or its build
    // follows once this one is done.
    const Walk walk(*this);
    while (pendingLoad_) {
        // Moving it out empties pendingLoad_, so a load asked for by this build is seen by the
        // loop condition, and the running function stays alive meanwhile.
        const auto build = std::move(pendingLoad_);
        for (auto& o : objects_)
            if (!o->transform().parent() && !isKeptAcrossLoads(*o)) destroy(*o);
        flushDestroys();
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->sceneLoading();
        if (*build) (*build)(*this);
        loadedSinceFrame_ = true;
    }
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o->alive()) out.push_back(o.get());
    return out;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->alive() && o->name() == name) return o.get();
    return nullptr;
}

int Scene::layerFromName(std::string_view name) {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    // An unknown name becomes a new layer at the end, so a misspelt one does not fail.
    layers_.emplace_back(name);
    return static_cast<int>(layers_.size() - 1);
}

std::string Scene::layerName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return layers_[static_cast<std::size_t>(layer)];
}

double Scene::nextWakeTime() const {
    const double now = clocks_.realtime;
    if (loadedSinceFrame_ || awakeComponents_ > 0 || scheduler_.hasLiveRoutines()) return now;
    // Made after this frame's starts (by a delayed call, a tween's end, a
    // destroy): its start is due in the next frame.
    const bool startDue = std::any_of(
        pendingStart_.begin(), pendingStart_.end(),
        [](const Component* c) { return c->alive() && c->awoken_ && c->enabledCalled_; });
    if (startDue) return now;
    // The delay is the shortest that the scheduler and the services ask for; at 0 the remaining
    // services need not be asked.
    double delay = clocks_.realSecondsUntil(scheduler_.nextDueTime());
    for (std::size_t i = 0; i < services_.size() && delay > 0; ++i)
        delay = std::min(delay, services_[i]->wakeDelay(clocks_));
    return now + delay;
}

double Scene::idleWait() const {
    // Staying below maximumDeltaTime leaves room for a late wake-up before the frame's delta is
    // cut: with a maximum of 0.1 s the longest wait is 0.075 s.
    return std::clamp(nextWakeTime() - clocks_.realtime, 0.0, 0.75 * clocks_.maximumDeltaTime);
}

void Scene::advanceClocks(float unscaledDeltaTime) {
    const Walk walk(*this);
    Clocks& c = clocks_;
    c.unscaledDeltaTime = unscaledDeltaTime;
    c.realtime += unscaledDeltaTime;
    ++c.frameCount;
    // Capped first, then scaled: 0.5 s with a maximum of 0.1 and a timeScale of 2 gives 0.2, while
    // realtime moves on by the full 0.5.
    c.deltaTime = std::min(unscaledDeltaTime, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    // A tiny tolerance so that 50 frames of 0.02 s hold exactly 50 steps.
    while (c.fixedTime + c.fixedDeltaTime <= c.time + 1e-7) {
        // The remainder carries over: from 0, a delta of 0.05 with steps of 0.02 runs two steps
        // and leaves 0.01 for the next frame.
        c.fixedTime += c.fixedDeltaTime;
        for (std::size_t i = 0; i < services_.size(); ++i)
            services_[i]->fixedStep(c.fixedDeltaTime);
    }
}

void Scene::frame(float unscaledDeltaTime) {
    // Held for the whole frame, so a load asked for in any phase runs after the last endFrame().
    const Walk walk(*this);
    // Cleared at the start, so a load at this frame's end sets it again and nextWakeTime() asks
    // for the next frame at once.
    loadedSinceFrame_ = false;
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->beginFrame();
    advanceClocks(unscaledDeltaTime);
    runStarts();
    runUpdates();
    scheduler_.resumeRoutines(clocks_.frameCount);
    scheduler_.runDueCalls(clocks_.time);
    for (std::size_t i = 0; i < services_.size(); ++i)
        services_[i]->lateUpdate(clocks_.deltaTime, clocks_.unscaledDeltaTime);
    // Comes after the late updates, so destroyed objects are still in memory for them but gone by
    // endFrame().
    flushDestroys();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->endFrame();
}

}  // namespace engine
