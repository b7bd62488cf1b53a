// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuRest.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "scenes/MenuAnimations.h"

MenuRest::MenuRest(const MenuRestDef& def) : restDelay_(def.restDelay) {
    for (engine::Animator* a : def.breathing) breathing_.emplace_back(a);
}

void MenuRest::start() {
    lastInputTime_ = scene().clocks().realtime;
    if (const auto* input = scene().findService<engine::Input>())
        pointerAtLastInput_ = input->frame().mousePosition;
}

bool MenuRest::noticeInput() {
    const auto* input = scene().findService<engine::Input>();
    if (!input) return false;
    const engine::InputFrame& f = input->frame();
    if (!f.mouseDown && !f.mouseHeld && !f.mouseUp && f.touches.empty() && f.keysHeld.none() &&
        f.keysDown.none() && f.mousePosition == pointerAtLastInput_)
        return false;
    lastInputTime_ = scene().clocks().realtime;
    pointerAtLastInput_ = f.mousePosition;
    return true;
}

// Runs in the frames the scene has for other reasons and in the one that
// input wakes it for; waking it at the end of the delay costs nothing, since
// the breathing keeps it awake until then.
void MenuRest::update() {
    if (noticeInput())
        setResting(false);
    else if (!resting_ && scene().clocks().realtime - lastInputTime_ >= restDelay_)
        setResting(true);
}

void MenuRest::setResting(bool resting) {
    if (resting == resting_) return;
    resting_ = resting;
    for (const engine::Ref<engine::Animator>& a : breathing_)
        if (a) a->setBool(kMenuRestingParameter, resting);
}
