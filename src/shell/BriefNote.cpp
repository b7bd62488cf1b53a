// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BriefNote.h"

#include "engine/core/Time.h"
#include "shell/SceneText.h"

// say() sets the text and the countdown, and update() drains it in unscaled time; a second say()
// replaces the message and restarts the count.
BriefNote::BriefNote(BriefNoteDef def) : text_(def.text), seconds_(def.seconds) {}

void BriefNote::say(const Message& message) {
    if (!text_) return;
    text_->setText(sceneText(scene(), message));
    left_ = seconds_;
}

void BriefNote::update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ <= 0 && text_) text_->setText("");
}
