// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LocalizedText.h"

// Picks one authored translation and writes it to the UI text once, in start(), so a later change
// of the device language is not followed. textFor() passes the component's own list and default to
// translationFor(), which does the choosing.
LocalizedText::LocalizedText(LocalizedTextDef def)
    : defaultLanguage_(def.defaultLanguage),
      translations_(std::move(def.translations)),
      text_(def.text) {}

std::string translationFor(const std::vector<Translation>& translations,
                           engine::SystemLanguage language,
                           engine::SystemLanguage defaultLanguage) {
    std::string chosen;
    for (const Translation& t : translations) {
        // The default is only a candidate and the search goes on, since the wanted language may
        // stand later in the list.
        if (t.language == defaultLanguage) chosen = t.text;
        if (t.language == language) {
            chosen = t.text;
            // Stopping here keeps a later default entry from overwriting the match.
            break;
        }
    }
    // Authored texts write a line break as the two characters \ and n.
    for (std::size_t at = chosen.find("\\n"); at != std::string::npos;
         at = chosen.find("\\n", at + 1))
        chosen.replace(at, 2, "\n");
    return chosen;
}

std::string LocalizedText::textFor(engine::SystemLanguage language) const {
    return translationFor(translations_, language, defaultLanguage_);
}

void LocalizedText::start() {
    if (engine::UiText* text = text_.get())
        text->setText(textFor(engine::deviceLanguage(engine::processEnvironment())));
}
