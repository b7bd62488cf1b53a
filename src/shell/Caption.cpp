// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Caption.h"

#include <utility>

#include "config/AppConfig.h"
#include "config/Translations.h"
#include "engine/core/Scene.h"

// start() and update() both run show(), which rewrites the text only on its first run or when the
// language differs from the last one written.
Caption::Caption(CaptionDef def)
    : message_(def.message), argument_(std::move(def.argument)), text_(def.text) {}

void Caption::show() {
    AppConfig* config = scene().findService<AppConfig>();
    const std::string& language = config ? config->currentLanguage() : shownLanguage_;
    // Without AppConfig the language is shownLanguage_ itself and compares equal, so only shown_
    // lets the first run through.
    if (shown_ && language == shownLanguage_) return;
    shown_ = true;
    shownLanguage_ = language;
    engine::UiText* text = text_.get();
    if (!text) return;
    Translations* translations = scene().findService<Translations>();
    std::string said =
        translations ? translations->text(language, message_) : std::string(message_.id);
    // Only the first "%s" is replaced, and an argument that itself holds "%s" is not expanded
    // again.
    if (const std::size_t at = said.find("%s"); at != std::string::npos)
        said.replace(at, 2, argument_);
    text->setText(std::move(said));
}
