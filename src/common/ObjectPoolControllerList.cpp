/*
 * Recycles ObjectPoolItemList objects, with one waiting list per entry of templateObjectList.
 * getObject() reuses the longest-waiting object or has getNewObject() build one, which records
 * this pool and its template index on the item. addObject() returns an object to the list of the
 * index passed in, so that index must be the object's own.
 */
#include "common/ObjectPoolControllerList.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

std::vector<std::vector<ObjectPoolItemList*>>& ObjectPoolControllerList::List_ObjectArray() {
    if (!isArrayMade) {
        // Runs on the first call only; templates have to be in place before any object is
        // requested or returned.
        list_ObjectArray.assign(templateObjectList.size(), {});
        isArrayMade = true;
    }
    return list_ObjectArray;
}

ObjectPoolItemList* ObjectPoolControllerList::getObject() {
    return getObject(engine::Random::range(0, static_cast<int>(templateObjectList.size())));
}

ObjectPoolItemList* ObjectPoolControllerList::getObject(int objectId) {
    // An empty list must go to getNewObject(), because getExistObject() takes the front element
    // without checking.
    ObjectPoolItemList* obj = List_ObjectArray()[static_cast<std::size_t>(objectId)].empty()
                                  ? getNewObject(objectId)
                                  : getExistObject(objectId);
    if (obj && !obj->gameObject().activeSelf()) obj->gameObject().setActive(true);
    return obj;
}

ObjectPoolItemList* ObjectPoolControllerList::getExistObject(int objectId) {
    auto& list = List_ObjectArray()[static_cast<std::size_t>(objectId)];
    ObjectPoolItemList* obj = list.front();
    list.erase(list.begin());
    return obj;
}

ObjectPoolItemList* ObjectPoolControllerList::getNewObject(int objectId) {
    const engine::TemplateRef& recipe = templateObjectList[static_cast<std::size_t>(objectId)];
    engine::GameObject& made = scene().instantiate(*recipe);
    auto* item = made.getComponent<ObjectPoolItemList>();
    if (!item) {
        engine::Log::error("Pool template " + recipe->name + " carries no pooled component");
        scene().destroy(made);
        return nullptr;
    }
    item->ObjectPool(this);
    item->ObjectTemplateId(objectId);
    return item;
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList* obj, int objectId, bool isActive) {
    // With isActive true the object stays active while parked, yet it is still in the list and
    // will be handed out again.
    if (obj->gameObject().activeSelf() != isActive) obj->gameObject().setActive(isActive);
    List_ObjectArray()[static_cast<std::size_t>(objectId)].push_back(obj);
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList* obj, int objectId) {
    addObject(obj, objectId, false);
}
