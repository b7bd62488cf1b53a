// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BriefNote.h"

#include "engine/core/Time.h"
#include "shell/LocalizedText.h"

BriefNote::BriefNote(BriefNoteDef def)
    : text_(def.text), seconds_(def.seconds), language_(def.language) {}

void BriefNote::say(const std::vector<Translation>& translations) {
    if (!text_) return;
    text_->setText(translationFor(translations, language_));
    left_ = seconds_;
}

void BriefNote::update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ <= 0 && text_) text_->setText("");
}
