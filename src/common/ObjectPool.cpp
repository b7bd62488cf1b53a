/*
 * Hands out pooled objects by template index and builds one only when none is parked. take() looks
 * in the index's list and goes on to takeParked() or makeNew(), then activates the result;
 * putBack() files an object where a later take() finds it. Each index must lie between 0 and
 * templates.size() - 1.
 */
#include "common/ObjectPool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

std::vector<std::vector<Pooled*>>& ObjectPool::parkedLists() {
    if (!listsMade_) {
        // Sized once, at the first use, so templates must be complete by then.
        parkedLists_.assign(templates.size(), {});
        listsMade_ = true;
    }
    return parkedLists_;
}

Pooled* ObjectPool::take() {
    return take(engine::Random::range(0, static_cast<int>(templates.size())));
}

Pooled* ObjectPool::take(int objectId) {
    Pooled* obj = parkedLists()[static_cast<std::size_t>(objectId)].empty() ? makeNew(objectId)
                                                                            : takeParked(objectId);
    if (obj && !obj->gameObject().activeSelf()) obj->gameObject().setActive(true);
    return obj;
}

Pooled* ObjectPool::takeParked(int objectId) {
    auto& list = parkedLists()[static_cast<std::size_t>(objectId)];
    Pooled* obj = list.front();
    list.erase(list.begin());
    return obj;
}

Pooled* ObjectPool::makeNew(int objectId) {
    const engine::TemplateRef& recipe = templates[static_cast<std::size_t>(objectId)];
    engine::GameObject& made = scene().instantiate(*recipe);
    auto* item = made.getComponent<Pooled>();
    // Without a Pooled component the object could never be parked again, so it is destroyed and
    // the caller gets null.
    if (!item) {
        engine::Log::error("Pool template " + recipe->name + " carries no pooled component");
        scene().destroy(made);
        return nullptr;
    }
    item->setPool(this);
    item->setTemplateId(objectId);
    return item;
}

void ObjectPool::putBack(Pooled* obj, int objectId, bool isActive) {
    if (obj->gameObject().activeSelf() != isActive) obj->gameObject().setActive(isActive);
    parkedLists()[static_cast<std::size_t>(objectId)].push_back(obj);
}

void ObjectPool::putBack(Pooled* obj, int objectId) {
    putBack(obj, objectId, false);
}
