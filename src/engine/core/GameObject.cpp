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
    notifyActive(activeInHierarchy());
}

void GameObject::hierarchyActiveChanged(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now != wasActive) notifyActive(now);
}

void GameObject::notifyActive(bool) {
    visit(true, [](const GameObject& o) {
        for (const auto& c : o.components_) o.scene_->syncEnabled(*c);
        return true;
    });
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
