/*
 * Picks a translation for the device's language and puts it into a UI text once, at start.
 */
#include "shell/LocalizedText.h"

LocalizedText::LocalizedText(LocalizedTextDef def)
    : defaultLanguage_(def.defaultLanguage),
      translations_(std::move(def.translations)),
      text_(def.text) {}

// An exact match ends the search, while a default-language entry is only remembered, since a match
// may still follow. With English as default and entries in English and Russian, French gets the
// English text. Each two-character \n then shrinks to one line break, and the search resumes just
// after it.
std::string LocalizedText::textFor(engine::SystemLanguage language) const {
    std::string chosen;
    for (const Translation& t : translations_) {
        if (t.language == defaultLanguage_) chosen = t.text;
        if (t.language == language) {
            chosen = t.text;
            break;
        }
    }
    // Authored texts write a line break as the two characters \ and n.
    for (std::size_t at = chosen.find("\\n"); at != std::string::npos;
         at = chosen.find("\\n", at + 1))
        chosen.replace(at, 2, "\n");
    return chosen;
}

void LocalizedText::start() {
    if (engine::UiText* text = text_.get())
        text->setText(textFor(engine::deviceLanguage(engine::processEnvironment())));
}
