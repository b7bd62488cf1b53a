// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A template: a named recipe that builds an object tree. Creating from a
// template (Scene::instantiate) makes the root object, runs the recipe on it,
// then gives every new component its creation call.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
