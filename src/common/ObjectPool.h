#pragma once
// An object pool keyed by template index: parked objects wait in one list per
// template and are handed out oldest first; a new object is made only when a
// template's list is empty.

#include <vector>

#include "common/Pooled.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

class ObjectPool : public engine::Component {
public:
    // The templates, set with the scene; a template's index is its key.
    std::vector<engine::TemplateRef> templates;

    // One list of parked objects per template, made on first use and never resized.
    std::vector<std::vector<Pooled*>>& parkedLists();
    // The lists as they are (none before the first use).
    const std::vector<std::vector<Pooled*>>& parkedLists() const { return parkedLists_; }

    // An object of a random template.
    Pooled* take();
    // A parked object of template `objectId` (the oldest), else a new one; made active.
    Pooled* take(int objectId);

    virtual Pooled* takeParked(int objectId);
    // Null (with an error line) when the template carries no pooled component.
    virtual Pooled* makeNew(int objectId);
    virtual void putBack(Pooled* obj, int objectId, bool isActive);
    virtual void putBack(Pooled* obj, int objectId);

private:
    std::vector<std::vector<Pooled*>> parkedLists_;
    bool listsMade_ = false;
};
