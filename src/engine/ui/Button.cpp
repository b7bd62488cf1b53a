// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

namespace engine {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    showLooks();
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot come to name a newer
// handler.
int Button::addClickHandler(ClickHandler handler) {
    clickHandlers_.emplace_back(++nextHandlerId_, std::move(handler));
    return nextHandlerId_;
}

// An id that is not in the list, such as one removed before, changes nothing.
void Button::removeClickHandler(int id) {
    std::erase_if(clickHandlers_, [&id = id](const auto& h) { return h.first == id; });
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    showLooks();
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    showLooks();
}

void Button::onPointerEnter(const PointerEvent&) {
    highlighted_ = true;
    showLooks();
}

void Button::onPointerExit(const PointerEvent&) {
    highlighted_ = false;
    showLooks();
}

void Button::onPointerClick(const PointerEvent&) {
    // Only the click is held back here; the pressed and highlighted flags keep following the
    // pointer, so a button made interactable again shows its present look.
    if (!interactable_) return;
    // Handlers may add or remove handlers, or destroy the button: the click
    // runs those there were when it began and that are still there.
    const auto handlers = clickHandlers_;
    for (const auto& [id, handler] : handlers) {
        const bool kept = std::any_of(clickHandlers_.begin(), clickHandlers_.end(),
                                      [&id = id](const auto& h) { return h.first == id; });
        if (kept) handler();
    }
}

void Button::onDisable() {
    pressed_ = false;
    highlighted_ = false;
    // Shown again, the button looks normal rather than still pressed.
    if (alive()) showLooks();
}

void Button::showLooks() {
    // Disabled wins over pressed, and pressed over highlighted: a press released with the pointer
    // still over the button goes from pressed to highlighted.
    const std::string& wanted = !interactable_ ? triggers_.disabled
                                : pressed_     ? triggers_.pressed
                                : highlighted_ ? triggers_.highlighted
                                               : triggers_.normal;
    if (wanted == shown_) return;
    Animator* animator = gameObject().getComponent<Animator>();
    // Leaves before `shown_` is set, so that a look that could not be played is tried again at the
    // next call.
    if (!animator || !animator->hasState(wanted)) return;
    shown_ = wanted;
    animator->play(wanted);
}

}  // namespace engine
