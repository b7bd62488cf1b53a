// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuButton.h"

#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "shell/MenuNavigation.h"

// Turns pointer events into animator parameters and clicks, guarded by whether the button's screen
// is in front. A press sets held_, the pointer-up hands it over to releasing_, and the click uses
// that up. endPress() clears held_ early when the screen hides or the object is disabled, so the
// pointer-up that follows yields no click.
engine::GameObject* MenuButton::parentCanvas(engine::GameObject* object) {
    for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().getComponent<engine::Canvas>()) return &t->gameObject();
    return nullptr;
}

bool MenuButton::screenInFront() const {
    const auto* navigation = scene().findService<MenuNavigation>();
    if (!navigation || navigation->history().empty()) return false;
    engine::Transform* parent = transform().parent();
    // The search starts at the parent, so a canvas on the button itself is not taken for its
    // screen.
    engine::GameObject* screen = parentCanvas(parent ? &parent->gameObject() : nullptr);
    return screen && navigation->front() == screen;
}

void MenuButton::setButtonActive(bool active) {
    if (!active) endPress();
    if (animationTriggers().normal != kIntroState) return;
    if (auto* animator = gameObject().getComponent<engine::Animator>())
        animator->play(active ? kIntroState : kNormalState);
}

void MenuButton::onPointerDown(const engine::PointerEvent&) {
    if (!screenInFront()) return;
    held_ = true;
    animateDown();
}

void MenuButton::onPointerUp(const engine::PointerEvent&) {
    // held_ must be copied before it is cleared, or the click that follows would find no press.
    releasing_ = held_;
    held_ = false;
    // A held press gets its release look even if its screen has lost the front meanwhile.
    if (releasing_ || screenInFront()) animateUp();
}

void MenuButton::onPointerEnter(const engine::PointerEvent&) {
    if (held_ && screenInFront()) animateDown();
}

void MenuButton::onPointerExit(const engine::PointerEvent&) {
    // held_ stays set, so sliding back onto the button shows the press again.
    if (held_ && screenInFront()) animateUp();
}

void MenuButton::onPointerClick(const engine::PointerEvent& e) {
    // The click follows the up of the same press at once.
    const bool ofHeldPress = std::exchange(releasing_, false);
    // The flag is already used up here, so a click refused because of the screen leaves nothing
    // for a later one.
    if (ofHeldPress && screenInFront()) Button::onPointerClick(e);
}

void MenuButton::start() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    if (!animator) return;
    const std::string& normal = animationTriggers().normal;
    animator->play(normal);
    // "Normal" gives isButtonAnim true and isButtonNormal false, "ButtonStartAnim" the reverse,
    // and any other name sets both true.
    animator->setBool("isButtonAnim", normal != kIntroState);
    animator->setBool("isButtonNormal", normal != kNormalState);
}

void MenuButton::onDisable() {
    endPress();
    Button::onDisable();
}

void MenuButton::animateDown() {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) {
        animator->setBool("isDown", false);
        animator->setBool("isUp", true);
    }
}

void MenuButton::animateUp() {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) {
        animator->setBool("isDown", true);
        animator->setBool("isUp", false);
    }
}

void MenuButton::endPress() {
    // Without a held press the animator is left alone, so hiding a screen plays no release on its
    // other buttons.
    if (!held_) return;
    held_ = false;
    animateUp();
}
