// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu text translated in the scene: before its first frame it puts the
// translation for the device's interface language into its UI text. Menu
// texts follow the device, not the app's own language setting. Only the text
// changes; the UI text's font, size and layout stay as they are.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/UiText.h"
#include "shell/Translation.h"

// The first translation in `language`; without one, the last in
// `defaultLanguage`; without either, "". Backslash-n becomes a line break.
std::string translationFor(
    const std::vector<Translation>& translations, engine::SystemLanguage language,
    engine::SystemLanguage defaultLanguage = engine::SystemLanguage::English);

struct LocalizedTextDef {
    // Whose text serves a device language that has none.
    engine::SystemLanguage defaultLanguage = engine::SystemLanguage::English;
    std::vector<Translation> translations{};
    engine::UiText* text = nullptr;  // receives the chosen translation; none: nothing does
};

class LocalizedText : public engine::Component {
public:
    explicit LocalizedText(LocalizedTextDef def);

    engine::SystemLanguage defaultLanguage() const { return defaultLanguage_; }
    const std::vector<Translation>& translations() const { return translations_; }

    // translationFor() of its translations, with its default language.
    std::string textFor(engine::SystemLanguage language) const;

    // Sets the UI text from the device language the environment reports.
    void start() override;

private:
    engine::SystemLanguage defaultLanguage_;
    std::vector<Translation> translations_;
    engine::Ref<engine::UiText> text_;
};
