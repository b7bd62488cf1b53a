#pragma once
// An object pool keyed by template index: parked objects wait in one list per
// template and are handed out oldest first; a new object is made only when a
// template's list is empty.

#include <vector>

#include "common/ObjectPoolItemList.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

class ObjectPoolControllerList : public engine::Component {
public:
    // The templates, set with the scene; a template's index is its key.
    std::vector<engine::TemplateRef> templateObjectList;

    // One list of parked objects per template, made on first use and never resized.
    std::vector<std::vector<ObjectPoolItemList*>>& List_ObjectArray();
    // The lists as they are (none before the first use).
    const std::vector<std::vector<ObjectPoolItemList*>>& List_ObjectArray() const {
        return list_ObjectArray;
    }

    // An object of a random template.
    ObjectPoolItemList* getObject();
    // A parked object of template `objectId` (the oldest), else a new one; made active.
    ObjectPoolItemList* getObject(int objectId);

    virtual ObjectPoolItemList* getExistObject(int objectId);
    // Null (with an error line) when the template carries no pooled component.
    virtual ObjectPoolItemList* getNewObject(int objectId);
    virtual void addObject(ObjectPoolItemList* obj, int objectId, bool isActive);
    virtual void addObject(ObjectPoolItemList* obj, int objectId);

private:
    std::vector<std::vector<ObjectPoolItemList*>> list_ObjectArray;
    bool isArrayMade = false;
};
