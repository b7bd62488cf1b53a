// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyboardNote.h"

#include "config/AppConfig.h"
#include "engine/core/Scene.h"
#include "shell/KeyboardHold.h"
#include "shell/SceneText.h"

// start() decides once whether the line shows, and update() only rewrites a showing line when the
// language moves away from the remembered one. A KeyboardHold that changes after start() therefore
// has no effect here.
KeyboardNote::KeyboardNote(KeyboardNoteDef def) : text_(def.text), message_(def.message) {}

void KeyboardNote::start() {
    const auto* hold = scene().findService<KeyboardHold>();
    shows_ = hold && hold->desktopMayTakeKeys;
    if (text_) text_->setText(shows_ ? sceneText(scene(), message_) : "");
    // Remembering the language now keeps the first update() from setting the same text again.
    if (AppConfig* config = scene().findService<AppConfig>())
        shownLanguage_ = config->currentLanguage();
}

void KeyboardNote::update() {
    AppConfig* config = scene().findService<AppConfig>();
    if (!shows_ || !text_ || !config || config->currentLanguage() == shownLanguage_) return;
    shownLanguage_ = config->currentLanguage();
    text_->setText(sceneText(scene(), message_));
}
