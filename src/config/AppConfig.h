// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's configuration, a service of the scene: the three sound switches
// and a parent's choice of language kept in the stored settings between runs,
// the language in use, the app's store identifier with the store link for
// rating, and the scene entries.
//
// The stored values are loaded once, lazily, on the first read of a switch or
// of the language; every setter writes through to the stored settings
// (engine::Settings::shared()) and flushes them at once.
//
// The language in use is a parent's choice while there is one that the app
// ships, else the device's. The device's is taken at every start and never
// stored. A parent's choice is stored under "currentLanguage" together with
// "isLanguageChosen": 1; "As the device" stores "" and 0. Earlier versions
// wrote the device's language under "currentLanguage" at every start, without
// the flag: such a value is no choice and is ignored, so that it cannot hold
// a family to the language of an earlier device.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/AppLanguage.h"
#include "config/SceneEntry.h"
#include "engine/core/Service.h"

class AppConfig : public engine::Service {
public:
    // Loads the three switches (absent keys read as on) and a parent's choice of
    // language from the stored settings, once.
    void loadSwitches();

    bool isPlayMusic();
    void setPlayMusic(bool value);
    bool isPlayVoice();
    void setPlayVoice(bool value);
    bool isPlaySfx();
    void setPlaySfx(bool value);

    // The language in use: a code of the app's languages ("en", "de", "pt_BR" …);
    // "" before the device's language is set, with no parent's choice.
    const std::string& currentLanguage();
    // The device's language, as the start chose it among the shipped ones; not stored.
    void setDeviceLanguage(std::string code);
    // The languages a parent's choice may name; a stored choice of another
    // (one a later build left out) counts as none.
    void setShippedLanguages(std::vector<std::string> codes);
    // A parent's choice of a shipped language, "" for "as the device".
    std::string chosenLanguage();
    // Stores a parent's choice ("" goes back to the device's language).
    void setChosenLanguage(std::string code);
    // Russian for exactly "ru" (case-sensitive, whole string), English for anything else;
    // never None.
    AppLanguage languageEnum();

    static std::string appId();
    // Opens "market://details?id=" + appId() through the device's open-URL;
    // false when the device has nothing that opens it.
    bool rateApp();
    void otherApp();

    // Store under `key` and flush at once.
    void setInt(std::string_view key, std::int32_t val);
    std::int32_t getInt(std::string_view key, std::int32_t fallback);
    void setString(std::string_view key, std::string_view val);
    std::string getString(std::string_view key, std::string_view fallback);
    void saveSettings();

    // The live list; it starts empty and nothing here adds to it.
    std::vector<SceneEntry>& sceneEntries() { return sceneEntries_; }
    // sceneName of the first entry whose langId is `id` in the current language; "" when none.
    std::string sceneNameById(std::int32_t id);
    // The first entry whose sceneName equals `sceneName` exactly; null when none.
    SceneEntry* sceneEntryByName(std::string_view sceneName);

private:
    void updateLanguage();

    bool switchesLoaded_ = false;
    std::string deviceLanguage_, chosenLanguage_, currentLanguage_;
    std::vector<std::string> shippedLanguages_;
    bool choiceCounts_ = false;  // the choice names a shipped language
    std::vector<SceneEntry> sceneEntries_;
    bool playMusic_ = true;
    bool playVoice_ = true;
    bool playSfx_ = true;
};
