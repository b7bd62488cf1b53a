// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI button: a pointer handler with click handlers, an interactable flag
// and the names of the animator states it plays for its looks (normal,
// highlighted under the pointer, pressed, disabled) on the Animator of its
// object, where that animator has a state of the name. A click (a press
// released over the button) runs the click handlers while it is interactable.
// Subclasses may replace any of the pointer handlers; the base click handling
// stays reachable as Button::onPointerClick.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

struct AnimationTriggers {
    std::string normal = "Normal";
    std::string highlighted = "Highlighted";
    std::string pressed = "Pressed";
    std::string disabled = "Disabled";
};

class Button : public Component, public PointerHandler {
public:
    using ClickHandler = std::function<void()>;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    const AnimationTriggers& animationTriggers() const { return triggers_; }
    void setAnimationTriggers(AnimationTriggers triggers) { triggers_ = std::move(triggers); }

    // Handlers run in the order added, each click. Returns an id for removal.
    int addClickHandler(ClickHandler handler);
    void removeClickHandler(int id);

    // The pointer went down on the button and has not gone up.
    bool pressed() const { return pressed_; }
    bool highlighted() const { return highlighted_; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    // A press does not outlive the button's object being hidden.
    void onDisable() override;

private:
    // Plays the state for the present looks, when it differs from the last one played.
    void showLooks();

    bool interactable_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    AnimationTriggers triggers_;
    std::string shown_;
    std::vector<std::pair<int, ClickHandler>> clickHandlers_;
    int nextHandlerId_ = 0;
};

}  // namespace engine
