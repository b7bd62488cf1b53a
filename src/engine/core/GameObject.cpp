// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    syncSubtree();
}

void GameObject::hierarchyActiveChanged(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now != wasActive) syncSubtree();
}

void GameObject::syncSubtree() {
    // The calls may add components here or children anywhere: indices and a
    // copy of the children keep the walk valid. Syncing one twice (a newcomer
    // synced as it was added) does nothing.
    for (std::size_t i = 0; i < components_.size(); ++i) scene_->syncEnabled(*components_[i]);
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().syncSubtree();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    c.transform_ = &transform_;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    scene_->registerComponent(c);
}

bool GameObject::sendMessage(std::string_view name) {
    bool taken = false;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->alive() && components_[i]->receiveMessage(name)) taken = true;
    return taken;
}

}  // namespace engine
