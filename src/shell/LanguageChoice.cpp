// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LanguageChoice.h"

#include <algorithm>
#include <vector>

#include "config/AppConfig.h"
#include "config/Translations.h"
#include "engine/core/Scene.h"

// Steps the stored language choice round a ring and keeps the row's text in line with it. next()
// builds the ring afresh from Translations, stores the follower in AppConfig and calls show(),
// which start() and update() also run to pick up changes made elsewhere.
void LanguageChoice::next() {
    AppConfig* config = scene().findService<AppConfig>();
    Translations* translations = scene().findService<Translations>();
    if (!config || !translations) return;
    std::vector<std::string> choices{""};
    for (const std::string& code : translations->languages()) choices.push_back(code);
    const auto at = std::find(choices.begin(), choices.end(), config->chosenLanguage());
    // With "de" and "fr" shipped, "de" leads to "fr", and "fr" wraps to the first entry. A stored
    // code that is not shipped also goes to the first entry.
    const auto following =
        at == choices.end() || at + 1 == choices.end() ? choices.begin() : at + 1;
    config->setChosenLanguage(*following);
    show();
}

void LanguageChoice::show() {
    AppConfig* config = scene().findService<AppConfig>();
    Translations* translations = scene().findService<Translations>();
    engine::UiText* value = value_.get();
    if (!config || !value) return;
    const std::string choice = config->chosenLanguage();
    const std::string& language = config->currentLanguage();
    // The language is compared too, because "As the device" needs translating again when it
    // changes under the same choice.
    if (shown_ && choice == shownChoice_ && language == shownLanguage_) return;
    shown_ = true;
    shownChoice_ = choice;
    shownLanguage_ = language;
    const Message asTheDevice = translatableIn("language row", "As the device");
    if (!translations)
        value->setText(choice.empty() ? std::string(asTheDevice.id) : choice);
    else
        value->setText(choice.empty() ? translations->text(language, asTheDevice)
                                      : translations->languageName(choice));
}
