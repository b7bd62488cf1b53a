// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's configuration, a service of the scene: the three sound switches
// kept in the stored settings between runs, the current language, the app's
// store identifier with the store link for rating, and the scene entries.
//
// The switches are loaded once, lazily, on the first read of a switch or of
// the language; every setter writes through to the stored settings
// (engine::Settings::shared()) and flushes them at once. The language is never
// loaded: it is "" until a caller sets it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/AppLanguage.h"
#include "config/SceneEntry.h"
#include "engine/core/Service.h"

class AppConfig : public engine::Service {
public:
    // Loads the three switches from the stored settings, once; absent keys read as on.
    void loadSwitches();

    bool isPlayMusic();
    void setPlayMusic(bool value);
    bool isPlayVoice();
    void setPlayVoice(bool value);
    bool isPlaySfx();
    void setPlaySfx(bool value);

    const std::string& currentLanguage();
    // Stores the language under "currentLanguage" too, unless the store holds it already.
    void setCurrentLanguage(std::string value);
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
    bool switchesLoaded_ = false;
    std::string currentLanguage_;
    std::vector<SceneEntry> sceneEntries_;
    bool playMusic_ = true;
    bool playVoice_ = true;
    bool playSfx_ = true;
};
