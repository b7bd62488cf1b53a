// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An object pool keyed by template index: parked objects wait in one list per
// template and are handed out oldest first; a new object is made only when a
// template's list is empty. `T` is the pooled component every template carries
// (a Pooled); an object made from a template without one is refused.

#include <cstddef>
#include <string>
#include <vector>

#include "common/Pooled.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

template <class T>
class ObjectPool {
public:
    // The templates, set with the scene; a template's index is its key.
    std::vector<engine::TemplateRef> templates;

    // One list of parked objects per template; a template added later gets its
    // list at the next use.
    std::vector<std::vector<T*>>& parkedLists() {
        if (parkedLists_.size() < templates.size()) parkedLists_.resize(templates.size());
        return parkedLists_;
    }
    // The lists as they are (none before the first use).
    const std::vector<std::vector<T*>>& parkedLists() const { return parkedLists_; }

    // An object of a random template.
    T* takeRandom(engine::Scene& scene) {
        return take(scene, engine::Random::range(0, static_cast<int>(templates.size())));
    }
    // A parked object of template `templateId` (the oldest), else a new one; made
    // active. Null for an id that names no template.
    T* take(engine::Scene& scene, int templateId) {
        if (!hasTemplate(templateId)) return nullptr;
        auto& parked = parkedLists()[static_cast<std::size_t>(templateId)];
        T* obj = parked.empty() ? makeNew(scene, templateId) : takeParked(templateId);
        if (obj && !obj->gameObject().activeSelf()) obj->gameObject().setActive(true);
        return obj;
    }
    // The oldest parked object of the template; null when none is parked.
    T* takeParked(int templateId) {
        if (!hasTemplate(templateId)) return nullptr;
        auto& list = parkedLists()[static_cast<std::size_t>(templateId)];
        if (list.empty()) return nullptr;
        T* obj = list.front();
        list.erase(list.begin());
        return obj;
    }
    // Null (with an error line) when the template carries no T or the id names none.
    T* makeNew(engine::Scene& scene, int templateId) {
        if (!hasTemplate(templateId)) {
            engine::Log::error("Pool has no template " + std::to_string(templateId));
            return nullptr;
        }
        const engine::TemplateRef& recipe = templates[static_cast<std::size_t>(templateId)];
        engine::GameObject& made = scene.instantiate(*recipe);
        T* item = made.getComponent<T>();
        if (!item) {
            engine::Log::error("Pool template " + recipe->name + " carries no pooled component");
            scene.destroy(made);
            return nullptr;
        }
        item->setTemplateId(templateId);
        return item;
    }
    // Parks `obj` in its template's list, active or not.
    void putBack(T* obj, bool active = false) {
        if (obj->gameObject().activeSelf() != active) obj->gameObject().setActive(active);
        parkedLists()[static_cast<std::size_t>(obj->templateId())].push_back(obj);
    }

private:
    bool hasTemplate(int templateId) const {
        return templateId >= 0 && static_cast<std::size_t>(templateId) < templates.size() &&
               templates[static_cast<std::size_t>(templateId)];
    }

    std::vector<std::vector<T*>> parkedLists_;
};
