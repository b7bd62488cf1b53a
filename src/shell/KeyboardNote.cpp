// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyboardNote.h"

#include "engine/core/Scene.h"
#include "engine/platform/DeviceLanguage.h"
#include "shell/KeyboardHold.h"
#include "shell/LocalizedText.h"

KeyboardNote::KeyboardNote(KeyboardNoteDef def)
    : text_(def.text), translations_(std::move(def.translations)) {}

void KeyboardNote::start() {
    if (!text_) return;
    const auto* hold = scene().findService<KeyboardHold>();
    text_->setText(
        hold && hold->desktopMayTakeKeys
            ? translationFor(translations_, engine::deviceLanguage(engine::processEnvironment()))
            : "");
}
