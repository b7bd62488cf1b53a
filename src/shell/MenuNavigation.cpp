// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "shell/MenuButton.h"

MenuNavigation::MenuNavigation(MenuNavigationDef def)
    : showParameter_(std::move(def.showParameter)), initialScreen_(def.initialScreen) {}

void MenuNavigation::awake() {
    scene().exposeService(*this);
    if (initialScreen_) history_.push_back(initialScreen_);
}

void MenuNavigation::onDestroy() {
    scene().withdrawService(*this);
}

engine::GameObject* MenuNavigation::front() const {
    return history_.empty() ? nullptr : history_.back().get();
}

void MenuNavigation::goToMenu(engine::GameObject* target) {
    if (!target || (!history_.empty() && history_.back() == target)) return;
    if (!history_.empty()) animate(history_.back().get(), false);
    history_.emplace_back(target);
    animate(target, true);
    logFront();
}

void MenuNavigation::goBack() {
    if (history_.size() < 2) return;
    animate(history_[history_.size() - 2].get(), true);
    const engine::Ref<engine::GameObject> leaving = history_.back();
    history_.pop_back();
    animate(leaving.get(), false);
    logFront();
}

void MenuNavigation::animate(engine::GameObject* target, bool show) {
    if (!target) return;
    // Active first: buttons on a screen that was inactive are found and told,
    // so their intros play on its first opening too.
    target->setActive(true);
    setButtonsActive(*target, show);
    if (auto* canvas = target->getComponent<engine::Canvas>()) canvas->setOverrideSorting(true);
    auto* animator = target->getComponent<engine::Animator>();
    if (!animator) {
        if (!show) target->setActive(false);
        return;
    }
    animator->setOnStateEnded(
        [navigation = engine::Ref<MenuNavigation>(this),
         screen = engine::Ref<engine::GameObject>(target)](const std::string&) {
            if (navigation && screen) navigation->hideDone(*screen);
        });
    // A screen asked to hide again once its hide has played has nothing left to play.
    const bool hidden = !animator->boolValue(showParameter_) && animator->stateEnded();
    animator->setBool(showParameter_, show);
    if (!show && hidden) target->setActive(false);
}

void MenuNavigation::hideDone(engine::GameObject& screen) {
    // Any state that ends while the parameter says "hidden" is the hide's: the
    // animator takes its transitions before a state can end.
    const auto* animator = screen.getComponent<engine::Animator>();
    if (animator && !animator->boolValue(showParameter_)) screen.setActive(false);
}

void MenuNavigation::setButtonsActive(engine::GameObject& screen, bool active) {
    for (MenuButton* button : screen.getComponentsInChildren<MenuButton>())
        button->setButtonActive(active);
}

void MenuNavigation::logFront() const {
    if (const engine::GameObject* screen = front())
        engine::Log::debug("menu: front " + screen->name());
}
