// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene object: a name, an active flag, a physics layer, a transform in the
// hierarchy, and the components it owns. Objects are made and destroyed
// through the Scene.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        attach(std::move(owned));
        return c;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& o) {
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed (so that what is found
    // among the components can be kept until then); never 0.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Calls receiveMessage(name) on every component; true when one took it.
    bool sendMessage(std::string_view name);

    // Walks this object and its descendants depth-first; `fn` returns false to
    // stop. Children that `fn` adds are walked too.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) const {
        if (!alive() || (!includeInactive && !activeInHierarchy())) return true;
        if (!fn(*this)) return false;
        const std::vector<Transform*>& children = transform_.children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (!children[i]->gameObject().visit(includeInactive, fn)) return false;
        return true;
    }

private:
    friend class Scene;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    // Runs onEnable/onDisable on this subtree after activeInHierarchy may have changed.
    void hierarchyActiveChanged(bool wasActive);
    void syncSubtree();

    Scene* scene_;
    Transform transform_;
    bool active_ = true;
    int layer_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 1;
};

}  // namespace engine
