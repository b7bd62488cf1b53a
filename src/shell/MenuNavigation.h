// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the menu's screens, a service of its scene while it lives.
// A screen is a UI object (usually a canvas of its own with an Animator) that
// shows and hides through one boolean parameter of its animator. Opening a
// screen hides the one in front and shows the new one on top of the history;
// going back hides the front screen and shows the one below. The MenuButtons
// of a screen are told each time it shows or hides, so that their intros
// replay, and they react only while their screen is in front.
//
// A hidden screen is made inactive once its animator has played the state
// that the hide led to (at once when it has no animator), so that it neither
// draws nor takes presses; the navigation takes the state-ended handler of
// every screen's animator for this. Each change of the screen in front writes
// "menu: front <screen name>" to the debug log.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct MenuNavigationDef {
    // The animator parameter that shows a screen (true) or hides it (false).
    std::string showParameter{};
    // The bottom of the history, never popped; none: the history starts empty.
    engine::GameObject* initialScreen = nullptr;
};

class MenuNavigation : public engine::Component {
public:
    explicit MenuNavigation(MenuNavigationDef def);

    const std::string& showParameter() const { return showParameter_; }
    engine::GameObject* initialScreen() const { return initialScreen_.get(); }
    // The opened screens, oldest first; a screen may stand in it more than once.
    const std::vector<engine::Ref<engine::GameObject>>& history() const { return history_; }
    // The screen in front: the last of the history; null when it is empty or gone.
    engine::GameObject* front() const;

    // Hides the screen in front and shows `target` on top of the history.
    // Nothing for none or for the screen already in front.
    void goToMenu(engine::GameObject* target);
    // Hides the screen in front, drops it and shows the one below; nothing
    // while the history holds fewer than two screens.
    void goBack();
    // Shows (true) or hides (false) one screen: makes it active, tells its
    // buttons, lets its canvas sort by its own order and sets its animator's
    // parameter. Nothing for none.
    void animate(engine::GameObject* target, bool show);
    // Tells every MenuButton on `screen` and its active descendants that the
    // screen shows (true) or hides (false).
    void setButtonsActive(engine::GameObject& screen, bool active);

    void awake() override;
    void onDestroy() override;

private:
    void hideDone(engine::GameObject& screen);
    void logFront() const;

    std::string showParameter_;
    engine::Ref<engine::GameObject> initialScreen_;
    std::vector<engine::Ref<engine::GameObject>> history_;
};
